#pragma once

#include "engine/Behaviour.h"

// The revive offer. A stand-in until its own work lands: show() opens its object and nothing more.
class UI_Relive final : public engine::BehaviourOf<UI_Relive> {
public:
    void show();
};
