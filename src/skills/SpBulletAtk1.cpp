/*
 * Carries one bolt from init to its end: a side wall destroys it, while an enemy takes its hit,
 * may set off a split and then uses it up.
 */
#include "skills/SpBulletAtk1.h"

#include "combat/EnemyGame.h"
#include "combat/HitTally.h"
#include "combat/SkillSpawner.h"
#include "core/SkillIndex.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "skills/SkillAll.h"
#include "skills/SkillCatalogue.h"

namespace {

int tallySource() {
    return SkillCatalogue::attack(SkillIndex::kBolts).tally;
}

}  // namespace

void SpBulletAtk1::init(SkillAll& t_data, int t_atk, bool is_left) {
    // Turns the reference into shared ownership; the pointer is null if no shared_ptr owns the
    // record, and split then does nothing.
    skill_data = t_data.weak_from_this().lock();
    bullet_atk = t_atk;
    bullet_is_left = is_left;
}

void SpBulletAtk1::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& target = other.gameObject();
    if (target.compareTag("side")) {
        gameObject().destroy();
        return;
    }
    // A spent bolt lives on until the end of the frame; it must not take a second enemy meanwhile.
    if (gameObject().isDestroyRequested() || !target.compareTag("enemy_body")) return;
    hitEnemy(target);
}

void SpBulletAtk1::hitEnemy(const engine::GameObject& body) {
    EnemyGame* enemy = body.getComponentInParent<EnemyGame>();
    // An enemy already marked with this number lets the bolt pass through unspent.
    if (!enemy || enemy->bullet_flash_index == bullet_index) return;
    HitTally::onEnemy(*enemy, tallySource(), [&] { enemy->addHit_flash(bullet_atk, bullet_index); });
    if (can_jian > 0) {
        // Counted down before the split, because the spray is handed the remaining count: a bolt
        // with 2 passes on 1.
        can_jian -= 1;
        split(enemy->gameObject().position());
    }
    gameObject().destroy();
}

void SpBulletAtk1::split(engine::Vec3 at) {
    SkillSpawner* game = SkillSpawner::Instance();
    if (!game || !skill_data) return;
    game->addBullet_skill_atk1_tan(*skill_data, at, gameObject().rotation(), bullet_atk, bullet_is_left,
                                   bullet_index, can_jian);
}
