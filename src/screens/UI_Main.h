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
    // Opens a screen of the menu: 0 the loadout, 1 cultivation, 2 gacha, 3 elixirs, 10 the stage
    // select, 11 the sign-in; any other index nothing.
    void btnMain(int index);
};
