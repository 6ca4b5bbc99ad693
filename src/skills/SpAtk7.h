#pragma once

#include "engine/Behaviour.h"

// The aura of attack skill 7 round the hero: every enemy inside it takes a hit whenever its own
// half-second area mark has cleared, and walks at half speed while the mark lasts. It keeps hitting
// after the battle is decided.
class SpAtk7 final : public engine::BehaviourOf<SpAtk7> {
public:
    void physicsStep() override;
    void onTriggerStay(engine::Collider& other) override;
};
