#pragma once

#include "engine/Behaviour.h"

// A menu screen whose own work has not landed yet: it opens its object and closes from its own button.
class StandInScreen final : public engine::BehaviourOf<StandInScreen> {
public:
    void show();
    void btnClose();
};
