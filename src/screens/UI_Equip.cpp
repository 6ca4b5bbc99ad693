#include "screens/UI_Equip.h"

void UI_Equip::show() {
    gameObject().setActive(true);
}

void UI_Equip::btnClose() {
    gameObject().setActive(false);
}
