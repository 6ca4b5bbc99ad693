/*
 * Opening sets the scene's time scale to 0; closing sets it to 1, whatever it was before, and
 * stores the first-game flag.
 */
#include "screens/UI_Teach.h"

#include "core/App.h"
#include "engine/Scene.h"

void UI_Teach::show() {
    gameObject().setActive(true);
    scene().time().setTimeScale(0.0f);
}

void UI_Teach::btnClose() {
    gameObject().setActive(false);
    scene().time().setTimeScale(1.0f);
    App::set_first_game(1);
}
