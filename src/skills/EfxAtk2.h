#pragma once

#include <memory>

#include "engine/Behaviour.h"

class SkillAll;

// One bomb of attack skill 2: it falls from above onto its mark on the ground and bursts there into
// the battle's bomb blast, with the damage and the size of the volley that dropped it.
class EfxAtk2 final : public engine::BehaviourOf<EfxAtk2> {
public:
    static constexpr float kDropHeight = 6.0f;   // world units above the mark where the bomb appears
    static constexpr float kFallSeconds = 0.8f;  // of game time

    engine::Ref<engine::GameObject> sp_dan0;  // the falling bomb, a child
    engine::Ref<engine::GameObject> sp_dan1;  // the mark where it lands, a child

    void init(SkillAll& t_data, int t_atk);
    // The fall's end: the blast takes the bomb's place.
    void moveOver();

private:
    std::shared_ptr<SkillAll> skill_data;  // kept alive through an upgrade that replaces it
    int atk_value = 0;
    float efx_scale = 1.0f;  // value slot 1 in percent
};
