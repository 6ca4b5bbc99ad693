#include "skills/SpAtk6.h"

#include "battle/UI_Game.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "skills/SkillAll.h"
#include "skills/SkillInterval.h"

void SpAtk6::physicsStep() {
    travel(kSpeed);
    SkillAll* skill = record();
    if (!skill) return;
    if (!SkillInterval::due(*skill)) return;
    if (UI_Game* game = UI_Game::Instance()) game->addBullet_skill_atk6_jg(*skill, gameObject().position());
}

void SpAtk6::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("bullet_wide")) turnAt(other.gameObject());
}
