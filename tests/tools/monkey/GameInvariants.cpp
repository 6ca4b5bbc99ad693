/*
 * Compares the scene's time scale with the panels that stop the battle and looks for negative coin
 * counts, returning the first mismatch as text. check() asks openTimeStopper() once and tests its
 * answer in both directions, so a clock left stopped and a clock left running are both caught.
 */
#include "GameInvariants.h"

#include "battle/UI_End.h"
#include "battle/UI_Game.h"
#include "battle/UI_Pause.h"
#include "battle/UI_Relive.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "screens/UI_Teach.h"
#include "skills/UI_LevelUp.h"

std::string GameInvariants::openTimeStopper() {
    // Used without a null test because check() returns early while there is no App.
    App* app = App::Instance();
    if (isOpen(app->ui_teach)) return "UI_Teach";
    if (isOpen(app->ui_pause)) return "UI_Pause";
    if (isOpen(app->ui_relive)) return "UI_Relive";
    if (isOpen(app->ui_end)) return "UI_End";
    UI_Game* game = UI_Game::Instance();
    if (game && isOpen(game->ui_levelup)) return "UI_LevelUp";
    return {};
}

std::string GameInvariants::check(engine::Scene& scene) {
    if (!App::Instance()) return {};  // before start-up, or after a data error
    const float scale = scene.time().timeScale();
    const std::string panel = openTimeStopper();
    // Exact comparison is meant: a scale of 0.5 breaks the rule with a panel open and without one.
    if (panel.empty() && scale != 1.0f)
        return "time scale is " + std::to_string(scale) + " with no panel open that stops time";
    if (!panel.empty() && scale != 0.0f)
        return "time scale is " + std::to_string(scale) + " while " + panel + " is open";
    if (App::total_money() < 0) return "total_money is " + std::to_string(App::total_money());
    if (App::game_get_money < 0) return "game_get_money is " + std::to_string(App::game_get_money);
    return {};
}
