#pragma once

#include "engine/Behaviour.h"

// One flame held by the hero: burns each enemy it overlaps, at most once every half second.
class SpFire final : public engine::BehaviourOf<SpFire> {
public:
    void onTriggerStay(engine::Collider& other) override;
};
