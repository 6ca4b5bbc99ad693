#include "battle/UI_Pause.h"

void UI_Pause::show() {
    gameObject().setActive(true);
}
void UI_Pause::btnContinue() {}
void UI_Pause::btnExit() {}
