#include "battle/UI_Pause.h"

#include "battle/UI_Game.h"
#include "core/App.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "screens/UI_Main.h"

namespace {}  // namespace

void UI_Pause::show() {
    gameObject().setActive(true);
    scene().time().setTimeScale(0.0f);
}

void UI_Pause::btnContinue() {
    close();
}

void UI_Pause::btnExit() {
    close();
    App* app = App::Instance();
    app->ui_game->cleanGame();
    app->ui_game->gameObject().setActive(false);
    app->ui_main->show(true);
    app->ui_main->btnMain(UI_Main::Screen::kStageSelect);
    // The stage select will open big stage 0's panel here (UI_Gk.btnGk(0)) for a stage battle.
}

void UI_Pause::close() {
    gameObject().setActive(false);
    scene().time().setTimeScale(1.0f);
}
