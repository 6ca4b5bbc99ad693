/*
 * Runs one enemy from init to death. Each physicsStep clears the velocity, lets act advance the
 * timers and choose between walking, pausing and charging, then gives the result to the body
 * through keepOnGround. in_attack holds that choice: decide is asked only while it is kFree, and
 * an attack moves it to kPause or kCharge until its time is up. Hits come in through addHit and
 * its variants, touches through the collider callbacks, and both may end or redirect what the
 * enemy is doing. enemy_data_index must be set before init.
 */
#include "combat/EnemyGame.h"

#include <cmath>
#include <cstddef>

#include "battle/ArenaEdge.h"
#include "battle/UI_Game.h"
#include "combat/BossArea1.h"
#include "combat/BulletGame.h"
#include "combat/SpNum.h"
#include "combat/SpRole.h"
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

using Kind = EnemyGame::EnemyType;

// Kept as strings so that playing an animation each step builds none.
const std::string kIdleAnim = "dj";
const std::string kWalkAnim = "xz";
const std::string kAttackAnim = "gj";

using Act = EnemyGame::Act;
using AttackState = EnemyGame::AttackState;
using ChargeState = EnemyGame::ChargeState;

constexpr float kChargeRange = 5.0f;  // units
constexpr float kShootRange = 5.0f;
constexpr float kLurkRange = 3.0f;
constexpr float kBossLurkRange = 4.0f;
constexpr float kRingRange = 7.0f;
constexpr float kWindUpTime = 2.0f;  // seconds
constexpr float kRunTime = 1.0f;
// One second at this speed covers 10 units, twice kChargeRange, so a charge carries on well past
// where the hero stood.
constexpr float kRunSpeed = 10.0f;  // units per second
constexpr float kMarkTime = 0.5f;
constexpr float kFlashTime = 0.2f;
constexpr float kShotPause = 2.0f;
constexpr float kBerserkRingPause = 1.0f;
constexpr float kTouchPause = 1.0f;
constexpr float kTrail5Interval = 2.0f;
constexpr float kTrail12Interval = 1.0f;
constexpr float kHandInterval = 4.0f;
constexpr float kPatternInterval = 5.0f;
constexpr float kBladeSpinTime = 3.0f;
constexpr float kBladeTurn = 3.0f;  // degrees per step
constexpr float kRingSpacing = 60.0f;
constexpr float kBerserkRingSpacing = 30.0f;
constexpr float kAreaGrowth = 0.1f;
constexpr float kBerserkSpeed = 5.0f;
// Below this length a direction counts as none, which avoids dividing by almost zero.
constexpr float kMinLength = 0.00001f;
constexpr int kDebugBossLife = 1000;
constexpr float kBossDeathScale = 3.0f;
constexpr engine::Color kHitColor{1.0f, 0.0f, 0.0f, 1.0f};

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Visits every projectile behaviour below `object`; with `shownOnly`, hidden branches are skipped.
template <class Fn>
void forEachShot(const engine::GameObject& object, bool shownOnly, Fn&& fn) {
    for (engine::GameObject* child : object.children()) {
        if (shownOnly && !child->activeSelf()) continue;
        // Goes through all behaviours of the child, so several projectile behaviours on one object
        // are each visited.
        for (size_t i = 0; i < child->behaviourCount(); ++i)
            if (auto* shot = dynamic_cast<BulletGame*>(child->behaviour(i))) fn(*shot);
        forEachShot(*child, shownOnly, fn);
    }
}

}  // namespace

void EnemyGame::init() {
    UI_Game* game = UI_Game::Instance();
    if (!game) return;
    can_be_attack = true;
    baozou_state = 0;
    // Comes before the parts are armed and the life bar is drawn, since both use the attack and
    // life computed here.
    initStats(*game);

    counter_hand = 0.0f;
    in_attack = AttackState::kFree;
    counter_delay = 0.0f;
    // No real act has this value, so the idle call below is not skipped as a repeat and does start
    // the animation.
    act_index = -1;
    makeEfxAct(Act::kIdle);
    dealHp();

    bullet_flash_index = -1;
    dealColor(engine::Color::white());

    atking_delay = 1.0f;
    counter_atking = 1.0f;
    is_atking = false;
    hit_time = 0.0f;
    is_be_hit = false;
    boss1_area = 1.0f;

    rigidbody_ = gameObject().getComponent<engine::Rigidbody2D>();
    solid_collider_ = gameObject().getComponent<engine::Collider>();
    crowd_agent_ = gameObject().getComponent<engine::CrowdAgent2D>();
    body_collider_ = en_body ? en_body->getComponent<engine::Collider>() : nullptr;

    const engine::Vec3 e = gameObject().position();
    // The charge marker lies in hun_layer, not under the enemy, so die has to destroy it
    // separately.
    if (enemy_index == static_cast<int>(Kind::Enemy1) && game->enemy_toward && game->hun_layer) {
        en_toawrd = game->spawn(*game->enemy_toward, *game->hun_layer, e);
        show(en_toawrd, false);
    }

    show(en_canvas, true);
    // This kind starts asleep: its canvas stays hidden until lurk wakes it, and it looks to a
    // random side because it turns to the hero only once it walks.
    if (enemy_index == static_cast<int>(Kind::Enemy4)) {
        show(en_canvas, false);
        turnLeft(engine::Random::range(0, 2) == 0);
    }
    if (isBoss()) initBossParts(*game);
    if (enemy_index >= static_cast<int>(Kind::Boss2)) armParts();
}

void EnemyGame::initStats(const UI_Game& game) {
    const std::vector<EnemyData>& rows = game.enemyDataList;
    // An index outside the list leaves en_data as it was.
    if (enemy_data_index >= 0 && static_cast<size_t>(enemy_data_index) < rows.size())
        en_data = rows[static_cast<size_t>(enemy_data_index)];
    move_speed = engine::Random::range(en_data.speed_min, en_data.speed_max);

    // The factors are read once, so an enemy keeps the strength of the step in which init ran even
    // if it lives into a later one. The product is cut to a whole number: 1.5 times 25 gives 37.
    enemy_max_hp = static_cast<int>(game.battleData.hp_bs * static_cast<float>(en_data.en_hp));
    enemy_hp = enemy_max_hp;
    enemy_atk = static_cast<int>(game.battleData.atk_bs * static_cast<float>(en_data.en_atk));
    const App* app = App::Instance();
    if (app && app->is_debug && isBoss()) enemy_hp = enemy_max_hp = kDebugBossLife;
}

void EnemyGame::initBossParts(UI_Game& game) {
    show(en_canvas, false);
    if (enemy_index == static_cast<int>(Kind::Boss1)) turnLeft(engine::Random::range(0, 2) == 0);

    // The poison area is spawned beside the boss and follows it by itself, so it too must be
    // destroyed in die.
    if (boss_index == 1 && game.boss1_layer && game.hun_layer) {
        boss1_layer = game.spawn(*game.boss1_layer, *game.hun_layer, gameObject().position());
        if (boss1_layer) {
            engine::GameObject* area = boss1_layer->findChild("boss_area");
            if (auto* poison = area ? area->getComponent<BossArea1>() : nullptr) poison->init(*this);
            boss1_layer->setActive(true);
        }
    }

    if (!atk_layer) return;
    atk_layer->setActive(false);
    // Passing false arms blades that are hidden on their own as well.
    forEachShot(*atk_layer, false, [this](BulletGame& blade) { blade.bullet_atk = enemy_atk; });
}

// The projectile parts this enemy wears hurt the hero with its attack.
void EnemyGame::armParts() {
    // The type in bullet_index is left alone, so it still decides what each part's contact does.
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
    UI_Game* game = UI_Game::Instance();
    if (!game || isDead()) return;
    velocity_ = {};
    act(*game);
    // Runs after act whatever act decided, and is where the body receives its velocity. An idle or
    // pausing enemy therefore gets zero and stands still.
    keepOnGround();
}

// The arena's edge holds for enemies too: the rim stops a solid one, this stops one whose solid
// collider is off (a charger's run) and brings back one that got out all the same.
void EnemyGame::keepOnGround() {
    const engine::Vec3 at = gameObject().position();
    engine::Vec2 feet = at.xy();
    if (!ArenaEdge::isInside(feet)) {
        feet = ArenaEdge::clamp(feet);
        gameObject().setPosition({feet.x, feet.y, at.z});
    }
    velocity_ = ArenaEdge::keepInside(feet, velocity_, engine::Time::kFixedDeltaTime);
    if (rigidbody_) rigidbody_->setVelocity(velocity_);
}

void EnemyGame::act(UI_Game& game) {
    // Once the battle is decided the enemy only idles: timers stop and no velocity is set.
    if (game.game_is_win != UI_Game::WinType::None) {
        makeEfxAct(Act::kIdle);
        return;
    }
    const float dt = engine::Time::kFixedDeltaTime;
    stepTimers(dt);

    if (in_attack == AttackState::kFree && game.sp_role) {
        const engine::Vec3 e = gameObject().position();
        const engine::Vec3 h = game.heroPosition();
        // decide may itself switch in_attack to kPause or kCharge, and the checks below then see
        // it in this same step.
        if (decide(game, e, h, dt)) walk(e, h);
    }
    if (in_attack == AttackState::kPause) {
        // Here counter_delay counts down the pause. Enemy5 and Boss2 use the same field in decide
        // to time their trails.
        counter_delay -= dt;
        if (counter_delay <= 0.0f) {
            counter_delay = 0.0f;
            in_attack = AttackState::kFree;
            return;
        }
    }
    if (in_attack == AttackState::kCharge) stepCharge(dt);
}

void EnemyGame::stepTimers(float dt) {
    // onCollisionStay starts this timer at each touch that hurts, leaving atking_delay seconds
    // before the next one.
    if (is_atking && StepTimer::tick(counter_atking, dt, atking_delay)) is_atking = false;
    if (is_fire && StepTimer::tick(fire_time, dt, kMarkTime)) is_fire = false;
    if (is_area && StepTimer::tick(area_time, dt, kMarkTime)) is_area = false;
    if (is_be_hit && StepTimer::tick(hit_time, dt, kFlashTime)) {
        is_be_hit = false;
        dealColor(engine::Color::white());
    }
    // Runs before in_attack is looked at, so the blades keep turning while the boss pauses.
    stepBlades(dt);
}

void EnemyGame::stepBlades(float dt) {
    if (atk3_state != 1.0f) return;
    atk3_roation += kBladeTurn;
    // A full turn takes 120 steps of 3 degrees.
    if (atk3_roation >= 360.0f) atk3_roation = 0.0f;
    if (atk_layer) atk_layer->setLocalRotation(atk3_roation);
    atk3_time -= dt;
    if (atk3_time > 0.0f) return;
    atk3_roation = 0.0f;
    atk3_time = 0.0f;
    atk3_state = 0.0f;
    show(atk_layer, false);
}

// Returns true if the enemy should walk in this step, false if it has begun an attack or stays
// asleep. A new attack must also leave in_attack changed, which startCharge does directly and
// kAttackOnce does through makeEfxAct.
bool EnemyGame::decide(UI_Game& game, engine::Vec3 e, engine::Vec3 h, float dt) {
    const float d = engine::distance2D(e, h);
    switch (static_cast<Kind>(enemy_index)) {
        case Kind::Enemy1:
            // At exactly 5 units it still walks; the charge needs less.
            if (d >= kChargeRange) return true;
            startCharge(e, h);
            return false;
        case Kind::Enemy2:
            if (d >= kShootRange) return true;
            game.addBullet_enemy2(e, enemy_atk, boss_index);
            makeEfxAct(Act::kAttackOnce);
            counter_delay = kShotPause;
            faceHero(e, h);
            return false;
        case Kind::Enemy4:
            return lurk(d, kLurkRange, true);
        case Kind::Enemy5:
            // The trail is laid while walking, so this kind never stops for it.
            if (StepTimer::tick(counter_delay, dt, kTrail5Interval)) game.addBullet_enemy5(e, enemy_atk);
            return true;
        case Kind::Boss0:
            return decideBoss(game, e, h, d, dt);
        case Kind::Boss1:
            return lurk(d, kBossLurkRange, false);
        case Kind::Boss2:
            if (StepTimer::tick(counter_delay, dt, kTrail12Interval)) game.addBullet_enemy12(e, enemy_atk);
            return true;
        default:
            return true;
    }
}

// Chooses by boss_index, as all these bosses share one enemy_index. counter_hand is the timer of
// patterns 0, 1 and 3; pattern 2 goes by distance instead.
bool EnemyGame::decideBoss(UI_Game& game, engine::Vec3 e, engine::Vec3 h, float d, float dt) {
    const bool berserk = baozou_state == 1;
    switch (boss_index) {
        case 0:
            if (StepTimer::tick(counter_hand, dt, kHandInterval)) game.addShowJsHand(enemy_atk);
            return true;
        case 1:
            if (!StepTimer::tick(counter_hand, dt, kPatternInterval)) return true;
            counter_delay = kShotPause;
            makeEfxAct(Act::kAttackOnce);
            faceHero(e, h);
            // Starts at 1 and grows with each attack of this pattern, so after five the area is
            // 1.5 times its first size.
            boss1_area += kAreaGrowth;
            if (boss1_layer) boss1_layer->setLocalScale({boss1_area, boss1_area, 1.0f});
            return false;
        case 2:
            if (d >= kRingRange) return true;
            counter_delay = berserk ? kBerserkRingPause : kShotPause;
            // A berserk boss halves the spacing as well as the pause: a full circle holds 6 steps
            // of 60 degrees but 12 of 30.
            game.addBullet_boss2(e, enemy_atk, berserk ? kBerserkRingSpacing : kRingSpacing);
            makeEfxAct(Act::kAttackOnce);
            faceHero(e, h);
            return false;
        case 3:
            if (!StepTimer::tick(counter_hand, dt, kPatternInterval)) return true;
            counter_delay = kShotPause;
            makeEfxAct(Act::kAttackOnce);
            faceHero(e, h);
            startBlades();
            return false;
        default:
            return true;
    }
}

// Asked on every free step, so the enemy falls asleep again when the hero leaves the range. Asleep
// it has no colliders, cannot be attacked and does not walk.
bool EnemyGame::lurk(float d, float range, bool withCanvas) {
    const bool woken = d < range;
    setColliders(woken);
    if (withCanvas) show(en_canvas, woken);
    if (!woken) makeEfxAct(Act::kIdle);
    can_be_attack = woken;
    return woken;
}

void EnemyGame::walk(engine::Vec3 e, engine::Vec3 h) {
    makeEfxAct(Act::kWalk);
    // An area hit sets is_area for half a second, which also halves the walking speed.
    const float speed = is_area ? move_speed * 0.5f : move_speed;
    const engine::Vec2 toHero = h.xy() - e.xy();
    const float length = toHero.length();
    // On the hero's very spot there is no direction, and the enemy stands.
    const engine::Vec2 dir = length > kMinLength ? toHero / length : engine::Vec2{};
    velocity_ = dir * speed;
    faceHero(e, h);
}

void EnemyGame::faceHero(engine::Vec3 e, engine::Vec3 h) {
    // The argument is true when the hero is to the right, and turnLeft then flips the picture.
    turnLeft(e.x < h.x);
}

void EnemyGame::startCharge(engine::Vec3 e, engine::Vec3 h) {
    makeEfxAct(Act::kIdle);
    chongji_state = ChargeState::kWindUp;
    chongji_time = 0.0f;
    in_attack = AttackState::kCharge;
    // The direction is taken once, at the start of the wind-up, so the hero has two seconds to
    // step out of the line.
    chongjiDir = {h.x - e.x, h.y - e.y, 0.0f};
    faceHero(e, h);
    if (!en_toawrd) return;
    const float theta = engine::angleFromUp(chongjiDir.xy());
    en_toawrd->setActive(true);
    en_toawrd->setPosition(e);
    // The hero's side picks the sign of the turn: negative when he is to the right, positive when
    // he is to the left.
    en_toawrd->setRotation(e.x < h.x ? -theta : theta);
}

void EnemyGame::stepCharge(float dt) {
    if (chongji_state == ChargeState::kWindUp) {
        if (!StepTimer::tick(chongji_time, dt, kWindUpTime)) return;
        chongji_state = ChargeState::kRun;
        makeEfxAct(Act::kAttackLoop);
        show(en_toawrd, false);
        // With the solid collider off the charger can run through the hero and the crowd; the hit
        // then comes from onTriggerEnter.
        setSolid(false);
        return;
    }
    if (chongji_state != ChargeState::kRun) return;
    if (StepTimer::tick(chongji_time, dt, kRunTime)) {
        chongji_state = ChargeState::kNone;
        in_attack = AttackState::kFree;
        makeEfxAct(Act::kIdle);
        // There is no return after this, so the last step of the run still gets its velocity.
        setSolid(true);
    }
    const engine::Vec2 dir = chongjiDir.xy();
    const float length = dir.length();
    if (length <= kMinLength) return;
    // Scales the direction to the run speed: (3, 4) has length 5, so it is doubled to (6, 8),
    // which is 10 long.
    velocity_ = dir * (kRunSpeed / length);
}

void EnemyGame::startBlades() {
    // A start while the blades are already turning gives them the full time again and keeps their
    // angle.
    atk3_time = kBladeSpinTime;
    atk3_state = 1.0f;
    show(atk_layer, true);
}

void EnemyGame::setColliders(bool enabled) {
    setSolid(enabled);
    // The body collider is the one that the hero's attacks meet, so setSolid alone leaves an enemy
    // open to them.
    if (body_collider_) body_collider_->setEnabled(enabled);
}

// The feet meet the hero and the rim through the collider and the other enemies through the crowd.
void EnemyGame::setSolid(bool enabled) {
    if (solid_collider_) solid_collider_->setEnabled(enabled);
    if (crowd_agent_) crowd_agent_->setEnabled(enabled);
}

void EnemyGame::onCollisionStay(engine::Collider& other) {
    if (isDead() || !other.gameObject().compareTag("game_role")) return;
    // Touch hurts only with boss_index 0 or 3, and is_atking keeps a lasting contact from hurting
    // on every report.
    if ((boss_index != 0 && boss_index != 3) || is_atking) return;
    hurtHero(UI_Game::Instance());
    counter_atking = 0.0f;
    is_atking = true;
    // Other enemies deal the touch damage without breaking their walk; a Boss0 stops for an attack
    // and a one-second pause.
    if (enemy_index != static_cast<int>(Kind::Boss0)) return;
    makeEfxAct(Act::kAttackOnce);
    counter_delay = kTouchPause;
    if (boss_index == 3) startBlades();
}

// An enter is reported once per contact, so one pass through the hero hurts him once and needs no
// pause timer.
void EnemyGame::onTriggerEnter(engine::Collider& other) {
    if (isDead() || enemy_index != static_cast<int>(Kind::Enemy1)) return;
    if (!other.gameObject().compareTag("game_role")) return;
    hurtHero(UI_Game::Instance());
}

void EnemyGame::hurtHero(UI_Game* game) const {
    if (game && game->sp_role) game->sp_role->beAttack(enemy_atk, SpRole::kOrdinaryHit);
}

// Returns whether the hit was taken, which callers use to credit the tally. A charger in its run
// takes none, nor does a dead enemy.
bool EnemyGame::addHit(int del_hp, int is_big) {
    if (chongji_state == ChargeState::kRun || isDead()) return false;
    UI_Game* game = UI_Game::Instance();
    if (!game) return false;
    enemy_hp -= del_hp;
    // baozou_state lets this happen once. The half is a whole number: with a maximum of 1001 the
    // boss turns at 500.
    if (isBoss() && baozou_state == 0 && enemy_hp <= enemy_max_hp / 2) goBerserk();

    const engine::Vec3 e = gameObject().position();
    // Shown before the death test so that the killing blow has its number too. The number is the
    // full damage, even beyond the life that was left.
    if (is_big == kBigNumber)
        game->addGameBigNum(e, del_hp);
    else
        game->addGameNum(e, del_hp, SpNum::Type::kHit);

    if (enemy_hp > 0) {
        dealHp();
        dealColor(kHitColor);
        // Restarting the timer lets a second hit within 0.2 seconds keep the enemy red for longer.
        hit_time = 0.0f;
        is_be_hit = true;
        return true;
    }
    die(*game, e);
    return true;
}

// Patterns 0 and 3 double attack and speed, and pattern 1 gets a fixed speed. Pattern 2 keeps its
// stats; its change lies in decideBoss, which reads baozou_state.
void EnemyGame::goBerserk() {
    if (boss_index == 0 || boss_index == 3) {
        enemy_atk *= 2;
        move_speed *= 2.0f;
    } else if (boss_index == 1) {
        move_speed = kBerserkSpeed;
    }
    baozou_state = 1;
}

void EnemyGame::die(UI_Game& game, engine::Vec3 e) {
    if (isBoss()) show(game.img_boss_hp, false);
    game.addDead(*this, isBoss() ? kBossDeathScale : 1.0f);
    // This kind leaves one last trail shot where it dies.
    if (enemy_index == static_cast<int>(Kind::Enemy5)) game.addBullet_enemy5(e, enemy_atk);
    if (isBoss()) game.boss_is_dead = 1;
    // The area and the charge marker are not children of the enemy, so destroying it would leave
    // them behind.
    if (boss1_layer) boss1_layer->destroy();
    if (en_toawrd) en_toawrd->destroy();
    gameObject().destroy();
}

// Lets one fire hit through each half second, however many flames touch the enemy. Fire and area
// hits have separate marks, so neither blocks the other.
bool EnemyGame::addHit_fire(int del_hp) {
    if (is_fire) return false;
    fire_time = 0.0f;
    is_fire = true;
    return addHit(del_hp, kOrdinaryNumber);
}

bool EnemyGame::addHit_area(int del_hp) {
    if (is_area) return false;
    area_time = 0.0f;
    // Set before addHit, so the slowing and the waiting time start even if the hit is refused.
    is_area = true;
    return addHit(del_hp, kOrdinaryNumber);
}

void EnemyGame::addHit_flash(int del_hp, int index) {
    // Recorded even when addHit refuses the hit; init sets it back to -1.
    bullet_flash_index = index;
    addHit(del_hp, kOrdinaryNumber);
}

// A boss is shown on the battle's shared bar, any other enemy on its own. Without a maximum the
// bar is empty instead of dividing by zero.
void EnemyGame::dealHp() {
    if (isBoss()) {
        if (UI_Game* game = UI_Game::Instance()) game->dealBossHp(*this);
        return;
    }
    if (!img_hp) return;
    img_hp->fillAmount =
        enemy_max_hp > 0 ? static_cast<float>(enemy_hp) / static_cast<float>(enemy_max_hp) : 0.0f;
}

void EnemyGame::dealColor(engine::Color color) {
    if (sp_efx) sp_efx->color = color;
}

void EnemyGame::turnLeft(bool is_left) {
    if (sp_efx) sp_efx->flipX = is_left;
}

void EnemyGame::makeEfxAct(int index) {
    // walk asks for its act on every step, and without this test the animation would restart each
    // time.
    if (index == act_index) return;
    switch (index) {
        case Act::kIdle:
            if (sp_efx) sp_efx->play(kIdleAnim);
            break;
        case Act::kWalk:
            if (sp_efx) sp_efx->play(kWalkAnim);
            break;
        case Act::kAttackLoop:
            if (sp_efx) sp_efx->play(kAttackAnim);
            break;
        case Act::kAttackOnce:
            // This act is what begins a pause. It does not set the length, so callers put that in
            // counter_delay.
            in_attack = AttackState::kPause;
            if (sp_efx) sp_efx->play(kAttackAnim, 1);
            listenComplete();
            break;
        default:
            // An unknown act leaves act_index as it was.
            return;
    }
    act_index = index;
}

void EnemyGame::listenComplete() {
    // One listener serves every attack; adding one per attack would call the handler more and more
    // often.
    if (listens_complete_ || !sp_efx) return;
    listens_complete_ = true;
    // The armature may outlive this behaviour by a frame; the Ref then reads as none.
    engine::Ref<EnemyGame> self(this);
    sp_efx->addCompleteListener([self](const std::string& name) {
        if (self) self->OnAnimationEvent(name);
    });
}

void EnemyGame::OnAnimationEvent(const std::string& animationName) {
    // Changes the picture only: the pause goes on until counter_delay runs out. Leaving the attack
    // act also lets the next kAttackOnce pass the repeat test in makeEfxAct.
    if (animationName == kAttackAnim) makeEfxAct(Act::kIdle);
}
