#pragma once

#include "engine/Behaviour.h"

// The battle result screen. A stand-in until its own work lands: show() opens its object and nothing more.
class UI_End final : public engine::BehaviourOf<UI_End> {
public:
    void show();
};
