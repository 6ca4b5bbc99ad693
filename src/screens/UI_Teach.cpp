#include "screens/UI_Teach.h"

void UI_Teach::show() { gameObject().setActive(true); }
