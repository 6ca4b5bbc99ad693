#pragma once

#include "skills/RoamingOrb.h"

// The shooting orb of attack skill 6: it drifts across the screen, turning at its edges, and at its
// skill's interval (value[3] seconds, not shortened by attack speed) shoots at the enemies nearest it
// (SkillSpawner::addBullet_skill_atk6_jg). It hurts nothing by itself.
class SpAtk6 final : public engine::BehaviourOf<SpAtk6, RoamingOrb> {
public:
    static constexpr float kSpeed = 6.0f;  // world units a second on each axis

    void physicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
};
