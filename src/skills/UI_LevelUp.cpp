#include "skills/UI_LevelUp.h"

void UI_LevelUp::show() {}
