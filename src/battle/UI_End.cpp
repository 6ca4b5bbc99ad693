#include "battle/UI_End.h"

void UI_End::show() {
    gameObject().setActive(true);
}
void UI_End::dealInfo() {}
void UI_End::btnVideo() {}
void UI_End::videoSuccess() {}
void UI_End::btnOK() {}
