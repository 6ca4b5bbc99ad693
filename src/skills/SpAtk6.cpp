/*
 * Drifts on each physics step, shoots from the orb's position when the skill's cool-down runs out,
 * and turns at the walls.
 */
#include "skills/SpAtk6.h"

#include "combat/SkillSpawner.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "skills/SkillAll.h"
#include "skills/SkillInterval.h"

void SpAtk6::physicsStep() {
    travel(kSpeed);
    SkillAll* skill = record();
    if (!skill) return;
    // Asking also advances the cool-down, so call it just once a step.
    if (!SkillInterval::due(*skill)) return;
    if (SkillSpawner* game = SkillSpawner::Instance())
        game->addBullet_skill_atk6_jg(*skill, gameObject().position());
}

void SpAtk6::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("bullet_wide")) turnAt(other.gameObject());
}
