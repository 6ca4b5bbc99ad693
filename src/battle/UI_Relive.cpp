#include "battle/UI_Relive.h"

void UI_Relive::show() {
    gameObject().setActive(true);
}
void UI_Relive::btnVideo() {}
void UI_Relive::videoSuccess() {}
void UI_Relive::btnNo() {}
