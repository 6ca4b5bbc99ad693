#pragma once

#include <string>

#include "combat/BattleTally.h"
#include "engine/Behaviour.h"

namespace engine {
class Armature;
}

// A bomb blast: hits every enemy it touches while its animation plays.
class EfxDanBomb final : public engine::BehaviourOf<EfxDanBomb> {
public:
    // What a blast hurts at scale 1: its fire and a bomb's ground mark are drawn this large too.
    static constexpr float kRadius = 1.2f;
    // A blast's scale for the scale argument of its spawner (Spawner::addDanBomb).
    static constexpr float kScalePerArgument = 0.6f;
    // The radius hurt by a blast of scale argument `scale`.
    static constexpr float reachFor(float scale) { return kRadius * kScalePerArgument * scale; }

    engine::Ref<engine::Armature> efx_bomb;
    int bomb_atk = 0;
    int hit_source = BattleTally::kBomb;  // the pick-up bomb's unless its spawner says otherwise

    void init();
    void onTriggerEnter(engine::Collider& other) override;

private:
    void animationComplete(const std::string& animationName);
};
