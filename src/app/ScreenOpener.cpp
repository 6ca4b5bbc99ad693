/*
 * Brings a freshly started game to the requested screen, driven by afterFrame once a frame. Until
 * the app and its tables exist it does nothing; then it leaves the cover for the menu once, opens
 * the screen through the menu's own buttons and marks itself done. A battle may need more frames
 * in between: inMenu_ remembers that the menu was already entered while app->ui_game is still
 * null.
 */
#include "app/ScreenOpener.h"

#include "battle/UI_Game.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "core/Logo.h"
#include "core/UI_Cover.h"
#include "engine/GameObject.h"
#include "screens/BtnGk.h"
#include "screens/UI_Gk.h"
#include "screens/UI_Main.h"
#include "screens/UI_Sign.h"

namespace app {

void ScreenOpener::afterFrame() {
    if (isDone()) return;
    App* app = App::Instance();
    // Without its tables the game never started: it is quitting.
    if (!app || !CsvManager::Instance() || CsvManager::Instance()->hasDataError()) return;
    if (!inMenu_) enterMenu(*app);
    if (screen_->kind == StartScreen::Kind::Battle && !app->ui_game) return;  // built once consented
    open(*app, *screen_);
    done_ = true;
}

void ScreenOpener::enterMenu(App& app) {
    if (App::has_agree() == 0) app.ui_logo->btnPress(1);
    app.ui_cover->gameObject().setActive(false);
    app.ui_main->show(false);
    inMenu_ = true;
}

void ScreenOpener::open(App& app, const StartScreen& screen) {
    using Kind = StartScreen::Kind;
    UI_Main& menu = *app.ui_main;
    // Closed before any other screen is opened, so that the sign-in does not stay over it.
    if (screen.kind != Kind::Menu && screen.kind != Kind::SignIn) menu.ui_sign->btnClose();
    switch (screen.kind) {
        case Kind::Menu:
            return;
        case Kind::StageSelect:
            menu.btnMain(UI_Main::Screen::kStageSelect);
            menu.ui_gk->btnGk(UI_Gk::kCampaign);
            // The number is used directly as an index, so it must already be a valid position in
            // btn_small_gk.
            menu.ui_gk->btn_small_gk[static_cast<size_t>(screen.number)]->btnPress();
            return;
        case Kind::Loadout:
            menu.btnMain(UI_Main::Screen::kLoadout);
            return;
        case Kind::Draws:
            menu.btnMain(UI_Main::Screen::kGacha);
            return;
        case Kind::Elixirs:
            menu.btnMain(UI_Main::Screen::kElixirs);
            return;
        case Kind::Cultivation:
            menu.btnMain(UI_Main::Screen::kCultivation);
            return;
        case Kind::SignIn:
            menu.btnMain(UI_Main::Screen::kSignIn);
            return;
        case Kind::Battle:
            if (App::first_game() == 0) App::set_first_game(1);
            // startGame takes no stage, so the index has to be set before the call.
            App::game_fight_index = screen.number;
            app.startGame();
            return;
    }
}

}  // namespace app
