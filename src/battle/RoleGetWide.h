#pragma once

#include "engine/Behaviour.h"

// The hero's pick-up range: collects every item it touches.
class RoleGetWide final : public engine::BehaviourOf<RoleGetWide> {
public:
    void onTriggerEnter(engine::Collider& other) override;
};
