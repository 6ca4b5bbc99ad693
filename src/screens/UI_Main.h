#pragma once

#include "engine/Behaviour.h"
#include "engine/Tracked.h"
#include "engine/ui/Text.h"

// The main menu, for now only its heart: the coin balance and the way into a battle. The progression
// screens join it later.
class UI_Main final : public engine::BehaviourOf<UI_Main> {
public:
    engine::Ref<engine::Text> txt_money;

    // Opens the menu; `is_sound` true means it is reached from a battle and switches the music back.
    void show(bool is_sound);
    void dealMoney();
    // Starts the first stage.
    void btnStartGame();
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
};
