#pragma once

#include "engine/Behaviour.h"

// The first-battle tutorial panel. A stand-in until its own work lands: show() opens its object and nothing more.
class UI_Teach final : public engine::BehaviourOf<UI_Teach> {
public:
    void show();
};
