#include "battle/UI_Relive.h"

void UI_Relive::show() {
    gameObject().setActive(true);
}
