#pragma once

#include "engine/Behaviour.h"

// A warning marker on the ground: two seconds later a giant hand strikes there.
class ShowJsHand final : public engine::BehaviourOf<ShowJsHand> {
public:
    float counter_show = 0.0f;
    int show_state = 0;
    int hand_atk = 0;

    void init(int t_atk);
    void physicsStep() override;
};
