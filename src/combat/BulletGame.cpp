/*
 * Moves, ages and resolves the contacts of projectiles, each step and contact branching on
 * `bullet_index`. The spawner calls `init` first, which clears the angle, age and use marks that
 * the later calls read. `bullet_us` then picks the side a contact hurts, and `can_deal` closes the
 * projectile to further entering hits once it is used up. Poison areas work differently: they hurt
 * through the stay contact and end by age.
 */
#include "combat/BulletGame.h"

#include "combat/EnemyGame.h"
#include "combat/HeroSight.h"
#include "combat/HitTally.h"
#include "combat/SpRole.h"
#include "core/StepTimer.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"

namespace {

using Type = BulletGame::Type;

constexpr float kSpinStepDegrees = 20.0f;  // clockwise per step
constexpr float kCloudSeconds = 3.0f;
constexpr float kTrailSeconds = 4.0f;

bool isPoisonArea(int type) {
    return type == Type::kPoisonCloud || type == Type::kPoisonTrail;
}

SpRole* hero() {
    HeroSight* sight = HeroSight::Instance();
    return sight ? sight->hero() : nullptr;
}

}  // namespace

void BulletGame::init(bool is_us) {
    bullet_us = is_us;
    bullet_angle = 0.0f;
    counter_bullet = 0.0f;
    can_through = 0;
    can_deal = 0;
}

void BulletGame::physicsStep() {
    if (bullet_index == Type::kSpinning) {
        // The angle runs from 0 down to -340; the 18th step reaches -360 and wraps to 0, so it
        // never grows without bound.
        bullet_angle -= kSpinStepDegrees;
        if (bullet_angle <= -360.0f) bullet_angle = 0.0f;
        if (img_bullet) img_bullet->setLocalRotation(bullet_angle);
        return;
    }
    if (!isPoisonArea(bullet_index)) return;
    const float lifeTime = bullet_index == Type::kPoisonCloud ? kCloudSeconds : kTrailSeconds;
    if (StepTimer::tick(counter_bullet, engine::Time::kFixedDeltaTime, lifeTime)) gameObject().destroy();
}

void BulletGame::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& target = other.gameObject();
    // A side ends the projectile; the scene delivers no further contacts to an object going away.
    if (bullet_index != Type::kRingBlade && target.compareTag("side")) gameObject().destroy();
    if (can_deal == 1) return;
    if (bullet_us && target.compareTag("enemy_body")) hitEnemy(target);
    if (!bullet_us && target.compareTag("role_body")) hitHero();
}

void BulletGame::onTriggerStay(engine::Collider& other) {
    if (bullet_us || !isPoisonArea(bullet_index)) return;
    if (!other.gameObject().compareTag("role_body")) return;
    SpRole* role = hero();
    // A stay contact repeats, so the hero's own poison flag spaces the hits: while it is set, the
    // area does nothing.
    if (role && !role->is_poision) role->beAttack(bullet_atk, SpRole::kPoisonHit);
}

void BulletGame::hitEnemy(const engine::GameObject& body) {
    EnemyGame* enemy = body.getComponentInParent<EnemyGame>();
    switch (bullet_index) {
        case Type::kSweeping:
        case Type::kRingBlade:
        case Type::kSweeping3:
        case Type::kSweeping4:
        case Type::kSpinning:
        case Type::kSweeping13:
            hit(enemy, EnemyGame::kOrdinaryNumber);
            return;
        case Type::kHeavy5:
        case Type::kHeavy12:
            hit(enemy, EnemyGame::kBigNumber);
            useUp();
            return;
        case Type::kPiercing:
            hit(enemy, EnemyGame::kOrdinaryNumber);
            // `can_through` is only a switch here: 0 ends the projectile at its first enemy, and
            // other values let it fly on.
            if (can_through == 0) useUp();
            return;
        default:
            return;
    }
}

void BulletGame::hit(EnemyGame* enemy, int is_big) {
    if (!enemy) return;
    HitTally::onEnemy(*enemy, hit_source, [&] { enemy->addHit(bullet_atk, is_big); });
}

void BulletGame::hitHero() {
    if (bullet_index != Type::kEnemyShot && bullet_index != Type::kRingShot) return;
    if (SpRole* role = hero()) role->beAttack(bullet_atk, SpRole::kOrdinaryHit);
    // A ring shot is not used up, so it can hit again on a later entry.
    if (bullet_index == Type::kEnemyShot) useUp();
}

void BulletGame::useUp() {
    // Set along with the destroy request, so that another contact arriving before the object is
    // gone deals no second hit.
    can_deal = 1;
    gameObject().destroy();
}
