#pragma once

#include <string>

#include "battle/BattleTally.h"
#include "engine/Behaviour.h"

namespace engine {
class Armature;
}

// A bomb blast: hits every enemy it touches while its animation plays.
class EfxDanBomb final : public engine::BehaviourOf<EfxDanBomb> {
public:
    engine::Ref<engine::Armature> efx_bomb;
    int bomb_atk = 0;
    int tally_source = BattleTally::kBomb;  // whose blast it is: the pick-up's or attack skill 2's

    void init();
    void onTriggerEnter(engine::Collider& other) override;

private:
    void animationComplete(const std::string& animationName);
};
