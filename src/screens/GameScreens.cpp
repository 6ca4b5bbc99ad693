#include "screens/GameScreens.h"

#include "battle/UI_End.h"
#include "battle/UI_Game.h"
#include "battle/UI_Pause.h"
#include "battle/UI_Relive.h"
#include "core/App.h"
#include "core/Logo.h"
#include "core/UI_Change.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "engine/Scene.h"
#include "screens/UI_Equip.h"
#include "screens/UI_Get.h"
#include "screens/UI_Gk.h"
#include "screens/UI_Main.h"
#include "screens/UI_Set.h"
#include "screens/UI_TS.h"
#include "screens/UI_Teach.h"

namespace {

// A screen not built yet (the battle, before the first frame) has nothing to hide.
template <class... Screens>
void hideAll(const Screens&... screens) {
    ((screens ? screens->gameObject().setActive(false) : void()), ...);
}

// A watched draw video opens the reward popup of the same kind.
static_assert(UI_Video::Offer::kOrdinaryDraw == UI_Get::Kind::kOrdinary &&
              UI_Video::Offer::kPremiumDraw == UI_Get::Kind::kPremium);

}  // namespace

void GameScreens::hideScreens() {
    hideAll(app_.ui_main, app_.ui_cover, app_.ui_game, app_.ui_change, app_.ui_end, app_.ui_relive,
            app_.ui_ts, app_.ui_pause, app_.ui_teach, app_.ui_equip, app_.ui_video, app_.ui_get, app_.ui_logo,
            app_.ui_set);
}

void GameScreens::openMenu() {
    app_.ui_main->show(false);
}

void GameScreens::startGame() {
    app_.ui_main->gameObject().setActive(false);
    app_.ui_game->show();
}

void GameScreens::showResult() {
    app_.ui_end->show();
}

void GameScreens::backToStageSelect() {
    app_.ui_game->cleanGame();
    app_.ui_game->gameObject().setActive(false);
    app_.ui_main->show(true);
    app_.ui_main->btnMain(UI_Main::Screen::kStageSelect);
    // After a stage the campaign's panel opens again with stage 0 selected; after an endless battle
    // the stage select alone, whose buttons start the endless battles at once.
    if (App::game_fight_index < UI_Game::kEndlessFight) app_.ui_main->ui_gk->btnGk(UI_Gk::kCampaign);
}

void GameScreens::pauseBattle() {
    // Running: open and with time going (no level-up, tutorial, revive, end or pause panel is up).
    UI_Game* game = app_.ui_game.get();
    if (game && game->isActiveAndEnabled() && game->scene().time().timeScale() != 0.0f) game->btnPause();
}

void GameScreens::openTutorial(bool firstBattle) {
    app_.ui_teach->gameObject().setActive(false);
    if (firstBattle) app_.ui_teach->show();
}

void GameScreens::openSettings() {
    app_.ui_set->show();
}

void GameScreens::tell(const std::string& text) {
    if (app_.ui_ts) app_.ui_ts->show(text);
}

void GameScreens::openDrawReward(int offer) {
    app_.ui_get->init(offer);
}

void GameScreens::reliveVideoWatched() {
    app_.ui_relive->videoSuccess();
}

void GameScreens::endVideoWatched() {
    app_.ui_end->videoSuccess();
}
