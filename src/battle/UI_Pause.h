#pragma once

#include "engine/Behaviour.h"

// The pause screen. A stand-in until its own work lands: show() opens its object and nothing more.
class UI_Pause final : public engine::BehaviourOf<UI_Pause> {
public:
    void show();
};
