#include "screens/UI_Get.h"

void UI_Get::show() { gameObject().setActive(true); }
