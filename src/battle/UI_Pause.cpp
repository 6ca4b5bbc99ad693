/*
 * Shows and hides the pause screen together with the scene's time scale, 0 while open and 1 after;
 * continuing and leaving both go through close().
 */
#include "battle/UI_Pause.h"

#include "core/App.h"
#include "core/ScreenFlow.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void UI_Pause::show() {
    gameObject().setActive(true);
    scene().time().setTimeScale(0.0f);
}

void UI_Pause::btnContinue() {
    close();
}

void UI_Pause::btnExit() {
    // Restores the time scale before leaving the battle.
    close();
    App::Instance()->backToStageSelect();
}

void UI_Pause::btnSettings() {
    App::Instance()->flow().openSettings();
}

void UI_Pause::close() {
    gameObject().setActive(false);
    scene().time().setTimeScale(1.0f);
}
