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
        case 0:
            App::Instance()->ui_equip->show();
            return;
        case 1:   // cultivation: ui_bi_guan->show() once that screen exists
        case 2:   // gacha: ui_chou->show() once that screen exists
        case 3:   // elixirs: ui_danyao->show() once that screen exists
        case 10:  // stage select: ui_gk->show() once that screen exists
        case 11:  // sign-in: ui_sign->show() once that screen exists
        default:
            return;
    }
}
