#pragma once

#include "skills/RoamingOrb.h"

// The touching orb of attack skill 9: it drifts across the screen, turning at its edges, and hits
// every enemy it touches, once per touch, for the hero's attack times value[2] (truncated).
class SpAtk9 final : public engine::BehaviourOf<SpAtk9, RoamingOrb> {
public:
    static constexpr float kSpeed = 5.0f;  // world units a second on each axis

    void physicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void hit(const engine::GameObject& body);
};
