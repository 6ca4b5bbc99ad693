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
    engine::Ref<engine::Armature> efx_bomb;
    int bomb_atk = 0;
    int hit_source = BattleTally::kBomb;  // the pick-up bomb's unless its spawner says otherwise

    void init();
    void onTriggerEnter(engine::Collider& other) override;

private:
    void animationComplete(const std::string& animationName);
};
