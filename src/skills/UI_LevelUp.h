#pragma once

#include "engine/Behaviour.h"

// The level-up choice screen. A stand-in until its own work lands: show() leaves it closed, so a
// level gained costs the battle nothing.
class UI_LevelUp final : public engine::BehaviourOf<UI_LevelUp> {
public:
    void show();
};
