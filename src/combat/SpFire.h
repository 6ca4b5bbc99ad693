#pragma once

#include "engine/Behaviour.h"

// One flame held by the hero: burns each enemy it overlaps, at most once every half second.
class SpFire final : public engine::BehaviourOf<SpFire> {
public:
    int hit_source = -1;  // the flames' tally source, set by the hero's builder from their skill's row

    void onTriggerStay(engine::Collider& other) override;
};
