#pragma once

#include "engine/Behaviour.h"

// The reward display. A stand-in until its own work lands: show() opens its object and nothing more.
class UI_Get final : public engine::BehaviourOf<UI_Get> {
public:
    void show();
};
