#include "core/UI_Video.h"

void UI_Video::show() { gameObject().setActive(true); }
