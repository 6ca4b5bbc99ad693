#pragma once

#include "engine/Behaviour.h"

// The message box. A stand-in until its own work lands: show() opens its object and nothing more.
class UI_TS final : public engine::BehaviourOf<UI_TS> {
public:
    void show();
};
