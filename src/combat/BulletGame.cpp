/*
 * Drives projectiles of both sides: bullet_us picks whom one can hurt, and bullet_index what a
 * contact does and whether it spins or runs out of time. A contact goes from onTriggerEnter to
 * hitEnemy or hitHero, and the kinds that end on a hit pass through useUp, which bars further
 * hits. Poison areas work through onTriggerStay instead. The spawner calls init first, then sets
 * bullet_atk and anything init has cleared.
 */
#include "combat/BulletGame.h"

#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "combat/SpRole.h"
#include "core/StepTimer.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"

namespace {

constexpr int kPassesSides = 1;  // the hero's ring blades, which are never made again
constexpr int kSpinning = 11;
constexpr int kPiercing = 10;
constexpr int kEnemyShot = 102;
constexpr int kPoisonCloud = 105;
constexpr int kRingShot = 110;
constexpr int kPoisonTrail = 112;

constexpr float kSpinStepDegrees = 20.0f;  // clockwise per step
constexpr float kCloudSeconds = 3.0f;
constexpr float kTrailSeconds = 4.0f;

constexpr int kOrdinaryHit = 0;
constexpr int kPoisonHit = 1;
constexpr int kOrdinaryNumber = 0;
constexpr int kBigNumber = 1;

bool isPoisonArea(int type) {
    return type == kPoisonCloud || type == kPoisonTrail;
}

SpRole* hero() {
    UI_Game* game = UI_Game::Instance();
    return game ? game->sp_role.get() : nullptr;
}

}  // namespace

void BulletGame::init(bool is_us) {
    bullet_us = is_us;
    bullet_angle = 0.0f;
    counter_bullet = 0.0f;
    // A piercing shot ends at its first enemy while this is 0, so a spawner that wants it to go on
    // must set it after init.
    can_through = 0;
    can_deal = 0;
}

void BulletGame::physicsStep() {
    if (bullet_index == kSpinning) {
        bullet_angle -= kSpinStepDegrees;
        // Eighteen steps of 20 degrees make a full turn, and the angle starts again from 0 instead
        // of growing without end.
        if (bullet_angle <= -360.0f) bullet_angle = 0.0f;
        if (img_bullet) img_bullet->setLocalRotation(bullet_angle);
        return;
    }
    if (!isPoisonArea(bullet_index)) return;
    const float lifeTime = bullet_index == kPoisonCloud ? kCloudSeconds : kTrailSeconds;
    if (StepTimer::tick(counter_bullet, engine::Time::kFixedDeltaTime, lifeTime)) gameObject().destroy();
}

void BulletGame::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& target = other.gameObject();
    // A side ends the projectile; the scene delivers no further contacts to an object going away.
    if (bullet_index != kPassesSides && target.compareTag("side")) gameObject().destroy();
    if (can_deal == 1) return;
    if (bullet_us && target.compareTag("enemy_body")) hitEnemy(target);
    if (!bullet_us && target.compareTag("role_body")) hitHero();
}

void BulletGame::onTriggerStay(engine::Collider& other) {
    if (bullet_us || !isPoisonArea(bullet_index)) return;
    if (!other.gameObject().compareTag("role_body")) return;
    SpRole* role = hero();
    // The hero's poisoned state spaces the hits; without the test he would be hit on every contact
    // report.
    if (role && !role->is_poision) role->beAttack(bullet_atk, kPoisonHit);
}

void BulletGame::hitEnemy(const engine::GameObject& body) {
    EnemyGame* enemy = body.getComponentInParent<EnemyGame>();
    switch (bullet_index) {
        case 0:
        case 1:
        case 3:
        case 4:
        case kSpinning:
        case 13:
            // These kinds hit and fly on, so one of them can strike several enemies.
            hit(enemy, kOrdinaryNumber);
            return;
        case 5:
        case 12:
            hit(enemy, kBigNumber);
            useUp();
            return;
        case kPiercing:
            hit(enemy, kOrdinaryNumber);
            if (can_through == 0) useUp();
            return;
        default:
            return;
    }
}

void BulletGame::hit(EnemyGame* enemy, int number) {
    // A refused hit, such as one on a dead or charging enemy, must not count in the tally.
    if (!enemy || !enemy->addHit(bullet_atk, number)) return;
    if (UI_Game* game = UI_Game::Instance()) game->tally.addDamage(tally_source, bullet_atk);
}

void BulletGame::hitHero() {
    if (bullet_index != kEnemyShot && bullet_index != kRingShot) return;
    if (SpRole* role = hero()) role->beAttack(bullet_atk, kOrdinaryHit);
    // A ring shot is not used up by the hero and flies on.
    if (bullet_index == kEnemyShot) useUp();
}

void BulletGame::useUp() {
    can_deal = 1;
    gameObject().destroy();
}
