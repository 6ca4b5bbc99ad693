#include "screens/UI_TS.h"

void UI_TS::show() { gameObject().setActive(true); }
