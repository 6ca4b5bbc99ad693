#pragma once

#include "engine/Behaviour.h"

// The martial-art loadout. A stand-in until its own work lands: show() opens its object and nothing more.
class UI_Equip final : public engine::BehaviourOf<UI_Equip> {
public:
    void show();
};
