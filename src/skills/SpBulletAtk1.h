#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Rigidbody2D;
}

class SkillAll;

// One sword bolt of attack skill 1. It flies on the push it was given, is spent on its first enemy and
// may then split into a spray of bolts that share its number, so that they spare the enemy it hit.
class SpBulletAtk1 final : public engine::BehaviourOf<SpBulletAtk1> {
public:
    int bullet_atk = 0;
    int bullet_index = 0;  // every bolt of one split carries the number of the bolt that split
    bool bullet_is_left = false;
    int can_jian = 0;  // splits this bolt may still cause
    engine::Ref<engine::Rigidbody2D> rbody;

    void init(SkillAll& t_data, int t_atk, bool is_left);

    void onTriggerEnter(engine::Collider& other) override;

private:
    void hitEnemy(const engine::GameObject& body);
    void split(engine::Vec3 at);

    // Kept alive for the split even after an upgrade has replaced the record in the skill list.
    std::shared_ptr<SkillAll> skill_data;
};
