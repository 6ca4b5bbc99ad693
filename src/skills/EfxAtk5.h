#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Armature;
}

// One strike of attack skill 5: its animation plays on the struck enemy, which takes the hit at once;
// the effect removes itself when the animation ends, whether the enemy lives or not.
class EfxAtk5 final : public engine::BehaviourOf<EfxAtk5> {
public:
    static constexpr const char* kStrike = "chx";  // the one animation whose end removes the effect

    engine::Ref<engine::Armature> sp_efx;
    std::string str_efx;  // the animation to play

    void init(engine::GameObject& t_sp, int t_atk);
    void EventHandler(const std::string& animationName);
};
