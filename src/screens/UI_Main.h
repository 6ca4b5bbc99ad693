#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Tracked.h"
#include "engine/ui/Text.h"
#include "screens/UI_BiGuan.h"
#include "screens/UI_Chou.h"
#include "screens/UI_Danyao.h"
#include "screens/UI_Gk.h"
#include "screens/UI_Sign.h"

// The hub between battles: the coin balance, the sound button, the ways into the progression screens,
// the daily reset and the sign-in that opens by itself once a day.
class UI_Main final : public engine::BehaviourOf<UI_Main> {
public:
    engine::Ref<UI_Gk> ui_gk;
    engine::Ref<UI_Sign> ui_sign;
    engine::Ref<UI_Chou> ui_chou;
    engine::Ref<UI_BiGuan> ui_bi_guan;
    engine::Ref<UI_Danyao> ui_danyao;
    engine::Ref<engine::Text> txt_money;
    engine::Ref<engine::GameObject> btn_set_on;
    engine::Ref<engine::GameObject> btn_set_off;
    engine::Ref<engine::GameObject> ui_warn;
    engine::Ref<engine::GameObject> img_sign_new;
    // The same marker on the loadout (an item not seen yet) and on cultivation (a level to be risen).
    engine::Ref<engine::GameObject> img_equip_new;
    engine::Ref<engine::GameObject> img_bi_guan_new;
    // "退出游戏？": what Back on the menu itself opens.
    engine::Ref<engine::GameObject> ui_quit;

    // Opens the menu; `is_sound` true means it is reached from a battle and switches the music back.
    void show(bool is_sound);
    void dealMain();
    void dealMoney();
    void dealSet();
    // 1 turns the sound on, 0 off; any other index changes nothing.
    void btnSet(int index);
    // The indices of `btnMain`, the screens of the menu; any other index opens nothing.
    struct Screen {
        static constexpr int kLoadout = 0;
        static constexpr int kCultivation = 1;
        static constexpr int kGacha = 2;
        static constexpr int kElixirs = 3;
        static constexpr int kStageSelect = 10;
        static constexpr int kSignIn = 11;
    };

    void btnMain(int index);
    // Shows the sign-in marker while a reward of either kind can still be taken today, and the markers
    // of the loadout and of cultivation while they hold something new.
    void dealNewPoint();
    void btnWarn();
    // Back on the menu: asks whether to leave the game.
    void askQuit();
    // The question's answers: 1 leaves the game, 0 stays; other values change nothing.
    void btnQuit(int index);
    // Opens the settings panel over the menu.
    void btnSettings();

private:
    // A reward of this kind is waiting: not taken today, and fewer than SIGN_MAX taken in all.
    static bool signWaiting(int taken_today, int taken_count);
};
