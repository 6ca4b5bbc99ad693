#include "battle/UI_Game.h"

void UI_Game::show() { gameObject().setActive(true); }
