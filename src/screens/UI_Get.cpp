#include "screens/UI_Get.h"

void UI_Get::show() {
    gameObject().setActive(true);
}

void UI_Get::init(int index) {
    shown_index = index;
    gameObject().setActive(true);
}
