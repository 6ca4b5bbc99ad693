#include "screens/UI_Main.h"

#include <string>

#include "core/App.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "screens/UI_Equip.h"

void UI_Main::show(bool is_sound) {
    scene().time().setTimeScale(1.0f);  // the end screen and the pause screen leave it at 0
    gameObject().setActive(true);
    dealMoney();
    if (!is_sound) return;
    App::Instance()->as_battle->stop();
    if (App::is_sound() == 1) App::Instance()->as_main->play();
}

void UI_Main::dealMoney() {
    if (txt_money) txt_money->text = std::to_string(App::total_money());
}

void UI_Main::btnStartGame() {
    App::game_fight_index = 0;
    App::Instance()->startGame();
}

void UI_Main::btnMain(int index) {
    switch (index) {
        case Screen::kLoadout:
            App::Instance()->ui_equip->show();
            return;
        case Screen::kCultivation:  // ui_bi_guan->show() once that screen exists
        case Screen::kGacha:        // ui_chou->show() once that screen exists
        case Screen::kElixirs:      // ui_danyao->show() once that screen exists
        case Screen::kStageSelect:  // ui_gk->show() once that screen exists
        case Screen::kSignIn:       // ui_sign->show() once that screen exists
        default:
            return;
    }
}
