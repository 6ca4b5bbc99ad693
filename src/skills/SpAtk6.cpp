#include "skills/SpAtk6.h"

#include "combat/SkillSpawner.h"
#include "core/StepTimer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "skills/SkillAll.h"

void SpAtk6::physicsStep() {
    travel(kSpeed);
    SkillAll* skill = record();
    if (!skill) return;
    if (!StepTimer::tick(skill->start_time, engine::Time::kFixedDeltaTime, skill->skill_value[3])) return;
    if (SkillSpawner* game = SkillSpawner::Instance())
        game->addBullet_skill_atk6_jg(*skill, gameObject().position());
}

void SpAtk6::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("bullet_wide")) turnAt(other.gameObject());
}
