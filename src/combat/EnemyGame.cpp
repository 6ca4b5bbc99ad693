/*
 * Runs an enemy's life from spawn to death. `init` must come first: it derives the stats, caches
 * the physics parts and lets the kind set up its own. Each physics step then clears the velocity,
 * runs the timers, asks the kind for a decision while `in_attack` is free, and hands the resulting
 * velocity, limited by the arena's edge, to the rigid body. Hits come in through the `addHit`
 * family, which lowers the life, may turn a boss berserk and ends in `die`. From then on the
 * destroy request makes steps, hits and contacts return early.
 */
#include "combat/EnemyGame.h"

#include <cstddef>

#include "combat/ArenaEdge.h"
#include "combat/BattleState.h"
#include "combat/BossArea1.h"
#include "combat/BulletGame.h"
#include "combat/HeroSight.h"
#include "combat/NumberBoard.h"
#include "combat/SpNum.h"
#include "combat/SpRole.h"
#include "combat/Spawner.h"
#include "combat/kinds/BladeBoss.h"
#include "combat/kinds/ChargerKind.h"
#include "combat/kinds/EnemyKind.h"
#include "combat/kinds/EnemyKinds.h"
#include "core/App.h"
#include "core/StepTimer.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Armature.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CrowdAgent2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"

namespace {

// Kept as strings so that playing an animation each step builds none.
const std::string kIdleAnim = "dj";
const std::string kWalkAnim = "xz";
const std::string kAttackAnim = "gj";

using Act = EnemyGame::Act;
using AttackState = EnemyGame::AttackState;
using BossPattern = EnemyGame::BossPattern;

constexpr float kMarkTime = 0.5f;  // seconds
constexpr float kFlashTime = 0.2f;
constexpr float kBerserkSpeed = 5.0f;  // units per second
constexpr float kMinLength = 0.00001f;
constexpr int kDebugBossLife = 1000;
constexpr float kBossDeathScale = 3.0f;
constexpr engine::Color kHitColor{1.0f, 0.0f, 0.0f, 1.0f};

// Visits every projectile behaviour below `object`; with `shownOnly`, hidden branches are skipped.
template <class Fn>
void forEachShot(const engine::GameObject& object, bool shownOnly, Fn&& fn) {
    // Depth first through the children; behaviours on `object` itself are not visited. Skipping a
    // hidden child also skips everything below it.
    for (engine::GameObject* child : object.children()) {
        if (shownOnly && !child->activeSelf()) continue;
        for (size_t i = 0; i < child->behaviourCount(); ++i)
            if (auto* shot = dynamic_cast<BulletGame*>(child->behaviour(i))) fn(*shot);
        forEachShot(*child, shownOnly, fn);
    }
}

}  // namespace

void EnemyGame::init() {
    BattleState* battle = BattleState::Instance();
    Spawner* spawner = Spawner::Instance();
    if (!battle || !spawner) return;
    can_be_attack = true;
    baozou_state = BaozouState::Calm;
    initStats(*battle);

    counter_hand = 0.0f;
    in_attack = AttackState::Free;
    counter_delay = 0.0f;
    // `makeEfxAct` ignores a repeat of the current act, so the act is cleared first to make sure
    // the idle animation really starts.
    act_index = Act::None;
    makeEfxAct(Act::Idle);
    dealHp();

    bullet_flash_index = -1;
    dealColor(engine::Color::white());

    atking_delay = 1.0f;
    counter_atking = 1.0f;
    is_atking = false;
    hit_time = 0.0f;
    is_be_hit = false;
    boss1_area = 1.0f;

    // Looked up before the kind's `initParts` receives this enemy: `setColliders` and `setSolid`
    // silently skip references that are still null.
    rigidbody_ = gameObject().getComponent<engine::Rigidbody2D>();
    solid_collider_ = gameObject().getComponent<engine::Collider>();
    crowd_agent_ = gameObject().getComponent<engine::CrowdAgent2D>();
    body_collider_ = en_body ? en_body->getComponent<engine::Collider>() : nullptr;

    EnemyKind::showPart(en_canvas, true);
    EnemyKinds::of(*this).initParts(*this, *spawner);
    if (isBoss()) initBossParts(*spawner);
    if (enemy_index >= static_cast<int>(EnemyType::Boss2)) armParts();
}

void EnemyGame::initStats(const BattleState& battle) {
    const std::vector<EnemyData>& rows = battle.enemyRows();
    // An index outside the table leaves `en_data` as it was, and the stats below are then derived
    // from those values.
    if (enemy_data_index >= 0 && static_cast<size_t>(enemy_data_index) < rows.size())
        en_data = rows[static_cast<size_t>(enemy_data_index)];
    move_speed = engine::Random::range(en_data.speed_min, en_data.speed_max);

    // The cast drops the fraction: a factor of 1.5 on a base life of 25 gives 37.5, stored as 37.
    // Attack is cut the same way.
    enemy_max_hp = static_cast<int>(battle.lifeFactor() * static_cast<float>(en_data.en_hp));
    enemy_hp = enemy_max_hp;
    enemy_atk = static_cast<int>(battle.attackFactor() * static_cast<float>(en_data.en_atk));
    const App* app = App::Instance();
    if (app && app->is_debug && isBoss()) enemy_hp = enemy_max_hp = kDebugBossLife;
}

void EnemyGame::initBossParts(Spawner& spawner) {
    EnemyKind::showPart(en_canvas, false);
    if (hasPattern(BossPattern::Area)) {
        if (engine::GameObject* ground = spawner.addBossArea(gameObject().position())) {
            boss1_layer = ground;
            engine::GameObject* area = boss1_layer->findChild("boss_area");
            // The poison learns its boss before the ground is made active.
            if (auto* poison = area ? area->getComponent<BossArea1>() : nullptr) poison->init(*this);
            boss1_layer->setActive(true);
        }
    }

    if (!atk_layer) return;
    atk_layer->setActive(false);
    // The layer has just been hidden, so the visit must include hidden branches. The blades
    // receive the attack that `initStats` has already scaled.
    forEachShot(*atk_layer, false, [this](BulletGame& blade) { blade.bullet_atk = enemy_atk; });
}

// The projectile parts this enemy wears hurt the hero with its attack.
void EnemyGame::armParts() {
    forEachShot(gameObject(), true, [this](BulletGame& part) {
        part.bullet_us = false;
        part.bullet_angle = 0.0f;
        part.counter_bullet = 0.0f;
        part.can_through = 0;
        part.can_deal = 0;
        part.bullet_atk = enemy_atk;
    });
}

// Enemies move through their body's velocity, never by teleporting, so that the world step keeps a
// crowd apart instead of piling it up: each step starts standing, and only the walk or the charge run
// sets a velocity for the world step that follows.
void EnemyGame::physicsStep() {
    const BattleState* battle = BattleState::Instance();
    if (!battle || isDead()) return;
    velocity_ = {};
    act(*battle);
    keepOnGround();
}

// The arena's edge holds for enemies too: the rim stops a solid one, this stops one whose solid
// collider is off (a charger's run) and brings back one that got out all the same.
void EnemyGame::keepOnGround() {
    const engine::Vec3 at = gameObject().position();
    engine::Vec2 feet = at.xy();
    // The position is corrected before the velocity, because `keepInside` limits the coming step
    // as seen from the corrected feet.
    if (!ArenaEdge::isInside(feet)) {
        feet = ArenaEdge::clamp(feet);
        gameObject().setPosition({feet.x, feet.y, at.z});
    }
    velocity_ = ArenaEdge::keepInside(feet, velocity_, engine::Time::kFixedDeltaTime);
    if (rigidbody_) rigidbody_->setVelocity(velocity_);
}

void EnemyGame::act(const BattleState& battle) {
    // Once the battle is decided, the enemy idles with the zero velocity set by `physicsStep`, and
    // its timers stand still too.
    if (battle.winState() != BattleState::WinType::None) {
        makeEfxAct(Act::Idle);
        return;
    }
    const float dt = engine::Time::kFixedDeltaTime;
    stepTimers(dt);

    HeroSight* hero = HeroSight::Instance();
    Spawner* spawner = Spawner::Instance();
    if (in_attack == AttackState::Free && hero && hero->hero() && spawner) {
        const engine::Vec3 e = gameObject().position();
        const engine::Vec3 h = hero->heroPosition();
        const EnemyKind::Sight sight{e, h, engine::distance2D(e, h)};
        // The kind answers whether to walk. It may also change `in_attack`, which the checks below
        // see within this same step, so a new pause already loses one step of its delay.
        if (EnemyKinds::of(*this).decide(*this, *spawner, sight, dt)) walk(e, h);
    }
    if (in_attack == AttackState::Pause) {
        counter_delay -= dt;
        // With steps of 0.02, a delay of 0.05 runs out in the third step. The next decision falls
        // in the step after that.
        if (counter_delay <= 0.0f) {
            counter_delay = 0.0f;
            in_attack = AttackState::Free;
            return;
        }
    }
    if (in_attack == AttackState::Charge) ChargerKind::stepCharge(*this, dt);
}

void EnemyGame::stepTimers(float dt) {
    // The timers run in every attack state, so marks and the touch cooldown also expire during a
    // pause or a charge.
    if (is_atking && StepTimer::tick(counter_atking, dt, atking_delay)) is_atking = false;
    if (is_fire && StepTimer::tick(fire_time, dt, kMarkTime)) is_fire = false;
    if (is_area && StepTimer::tick(area_time, dt, kMarkTime)) is_area = false;
    if (is_be_hit && StepTimer::tick(hit_time, dt, kFlashTime)) {
        is_be_hit = false;
        dealColor(engine::Color::white());
    }
    BladeBoss::stepBlades(*this, dt);
}

void EnemyGame::walk(engine::Vec3 e, engine::Vec3 h) {
    makeEfxAct(Act::Walk);
    const float speed = is_area ? move_speed * 0.5f : move_speed;
    const engine::Vec2 toHero = h.xy() - e.xy();
    const float length = toHero.length();
    // On top of the hero the direction is zero, which avoids a division by almost nothing.
    // Otherwise it has length 1: a hero 3 right and 4 up gives (0.6, 0.8), so speed 2 becomes
    // (1.2, 1.6), and half of that under the area mark.
    const engine::Vec2 dir = length > kMinLength ? toHero / length : engine::Vec2{};
    velocity_ = dir * speed;
    faceHero(e, h);
}

void EnemyGame::faceHero(engine::Vec3 e, engine::Vec3 h) {
    // The sprite is flipped when the hero is on the right; at equal x it is not.
    turnLeft(e.x < h.x);
}

void EnemyGame::setColliders(bool enabled) {
    setSolid(enabled);
    if (body_collider_) body_collider_->setEnabled(enabled);
}

// The feet meet the hero and the rim through the collider and the other enemies through the crowd.
void EnemyGame::setSolid(bool enabled) {
    if (solid_collider_) solid_collider_->setEnabled(enabled);
    if (crowd_agent_) crowd_agent_->setEnabled(enabled);
}

void EnemyGame::onCollisionStay(engine::Collider& other) {
    if (isDead() || !other.gameObject().compareTag("game_role")) return;
    // The contact repeats while the two touch, so `is_atking` holds back the next hit until
    // `stepTimers` sees `atking_delay` run out.
    if (!hurtsByTouch() || is_atking) return;
    hurtHero();
    counter_atking = 0.0f;
    is_atking = true;
    EnemyKinds::of(*this).afterTouch(*this);
}

void EnemyGame::onTriggerEnter(engine::Collider& other) {
    // Unlike the touch above, this strike has no cooldown and neither reads nor starts
    // `is_atking`; each new entry hurts once.
    if (isDead() || !EnemyKinds::of(*this).strikesOnContact()) return;
    if (!other.gameObject().compareTag("game_role")) return;
    hurtHero();
}

// The touch is the variant's, whatever the kind: a shooter of variant 1 or 2 never hurts by it.
bool EnemyGame::hurtsByTouch() const {
    return hasPattern(BossPattern::Hands) || hasPattern(BossPattern::Blades);
}

void EnemyGame::hurtHero() const {
    HeroSight* sight = HeroSight::Instance();
    if (SpRole* hero = sight ? sight->hero() : nullptr) hero->beAttack(enemy_atk, SpRole::kOrdinaryHit);
}

bool EnemyGame::addHit(int del_hp, int is_big) {
    // Without a number board the hit is refused before any life is taken, just as during a charge
    // run.
    if (chongji_state == ChargeState::Run || isDead()) return false;
    NumberBoard* numbers = NumberBoard::Instance();
    if (!numbers) return false;
    enemy_hp -= del_hp;
    // Half is an integer division: a maximum of 1000 turns berserk at 500 or less. The `Calm` test
    // keeps the doubling in `goBerserk` from happening again with each later hit.
    if (isBoss() && baozou_state == BaozouState::Calm && enemy_hp <= enemy_max_hp / 2) goBerserk();

    const engine::Vec3 e = gameObject().position();
    if (is_big == kBigNumber)
        numbers->addGameBigNum(e, del_hp);
    else
        numbers->addGameNum(e, del_hp, SpNum::Type::kHit);

    if (enemy_hp > 0) {
        dealHp();
        dealColor(kHitColor);
        hit_time = 0.0f;
        is_be_hit = true;
        return true;
    }
    die(e);
    return true;
}

void EnemyGame::goBerserk() {
    if (hasPattern(BossPattern::Hands) || hasPattern(BossPattern::Blades)) {
        enemy_atk *= 2;
        move_speed *= 2.0f;
    } else if (hasPattern(BossPattern::Area)) {
        move_speed = kBerserkSpeed;
    }
    baozou_state = BaozouState::Berserk;
}

void EnemyGame::die(engine::Vec3 e) {
    Spawner* spawner = Spawner::Instance();
    BattleState* battle = BattleState::Instance();
    // The effect and the kind's `onDeath` still read this enemy, so they run before anything is
    // destroyed. The ground layer and the charge indicator are destroyed through their own
    // references, and the enemy's own destroy request comes last.
    if (spawner) spawner->addDead(*this, isBoss() ? kBossDeathScale : 1.0f);
    if (spawner) EnemyKinds::of(*this).onDeath(*this, *spawner, e);
    if (battle && isBoss()) battle->bossDied();
    if (boss1_layer) boss1_layer->destroy();
    if (en_toawrd) en_toawrd->destroy();
    gameObject().destroy();
}

bool EnemyGame::addHit_fire(int del_hp) {
    if (is_fire) return false;
    // The mark starts before the hit is tried, so it runs even when `addHit` refuses. Until it
    // expires, further burns are ignored; the area mark is separate, so both kinds of hit can land
    // in the same half second.
    fire_time = 0.0f;
    is_fire = true;
    return addHit(del_hp, kOrdinaryNumber);
}

bool EnemyGame::addHit_area(int del_hp) {
    if (is_area) return false;
    area_time = 0.0f;
    is_area = true;
    return addHit(del_hp, kOrdinaryNumber);
}

void EnemyGame::addHit_flash(int del_hp, int index) {
    // The index is stored whether or not the hit lands.
    bullet_flash_index = index;
    addHit(del_hp, kOrdinaryNumber);
}

void EnemyGame::dealHp() {
    if (isBoss()) {
        if (BattleState* battle = BattleState::Instance()) battle->dealBossHp(*this);
        return;
    }
    if (!img_hp) return;
    // A life of 30 out of 120 fills a quarter of the bar; a maximum of 0 shows it empty instead of
    // dividing by zero.
    img_hp->fillAmount =
        enemy_max_hp > 0 ? static_cast<float>(enemy_hp) / static_cast<float>(enemy_max_hp) : 0.0f;
}

void EnemyGame::dealColor(engine::Color color) {
    if (sp_efx) sp_efx->color = color;
}

void EnemyGame::turnLeft(bool is_left) {
    if (sp_efx) sp_efx->flipX = is_left;
}

void EnemyGame::makeEfxAct(Act index) {
    // `walk` asks for its act on each step; without this test the animation would restart every
    // time.
    if (index == act_index) return;
    switch (index) {
        case Act::Idle:
            if (sp_efx) sp_efx->play(kIdleAnim);
            break;
        case Act::Walk:
            if (sp_efx) sp_efx->play(kWalkAnim);
            break;
        case Act::AttackLoop:
            if (sp_efx) sp_efx->play(kAttackAnim);
            break;
        case Act::AttackOnce:
            // The pause is set even without an armature. Its length is `counter_delay`, which this
            // method does not set.
            in_attack = AttackState::Pause;
            if (sp_efx) sp_efx->play(kAttackAnim, 1);
            listenComplete();
            break;
        case Act::None:
            return;
    }
    act_index = index;
}

void EnemyGame::listenComplete() {
    // One listener serves all later attacks, as the flag prevents a second registration. Without
    // an armature the flag stays false, so a later attack can still register.
    if (listens_complete_ || !sp_efx) return;
    listens_complete_ = true;
    // The armature may outlive this behaviour by a frame; the Ref then reads as none.
    engine::Ref<EnemyGame> self(this);
    sp_efx->addCompleteListener([self](const std::string& name) {
        if (self) self->OnAnimationEvent(name);
    });
}

void EnemyGame::OnAnimationEvent(const std::string& animationName) {
    // Going back to idle also changes `act_index`, without which the next `AttackOnce` would count
    // as a repeat and be ignored. The pause itself is left to `counter_delay`.
    if (animationName == kAttackAnim) makeEfxAct(Act::Idle);
}
