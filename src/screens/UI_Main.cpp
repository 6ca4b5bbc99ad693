#include "screens/UI_Main.h"

#include <string>

#include "core/App.h"
#include "engine/audio/AudioSource.h"

void UI_Main::show(bool is_sound) {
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
