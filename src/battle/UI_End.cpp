#include "battle/UI_End.h"

void UI_End::show() {
    gameObject().setActive(true);
}
