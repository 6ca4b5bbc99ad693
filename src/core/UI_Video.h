#pragma once

#include "engine/Behaviour.h"

// The reward-video offer dialog. A stand-in until its own work lands: show() opens its object and nothing more.
class UI_Video final : public engine::BehaviourOf<UI_Video> {
public:
    void show();
};
