#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Armature;
}

// The striking giant hand: hurts the hero it touches, gone when its animation ends.
class SpJsHand final : public engine::BehaviourOf<SpJsHand> {
public:
    engine::Ref<engine::Armature> sp_efx;
    int hand_atk = 0;

    void init(int t_atk);
    void onTriggerEnter(engine::Collider& other) override;

private:
    void animationComplete(const std::string& animationName);
};
