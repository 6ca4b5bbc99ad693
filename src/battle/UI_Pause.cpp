#include "battle/UI_Pause.h"

void UI_Pause::show() {
    gameObject().setActive(true);
}
