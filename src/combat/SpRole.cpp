#include "combat/SpRole.h"

#include <algorithm>
#include <cmath>

#include "combat/BattleState.h"
#include "combat/BulletGame.h"
#include "combat/Efx.h"
#include "combat/SkillSpawner.h"
#include "combat/Spawner.h"
#include "combat/TallyKeeper.h"
#include "core/App.h"
#include "core/SkillIndex.h"
#include "core/StepTimer.h"
#include "engine/Time.h"
#include "engine/anim/Armature.h"
#include "engine/input/VirtualJoystick.h"
#include "skills/SkillAll.h"
#include "skills/SkillCatalogue.h"
#include "skills/SkillInterval.h"
#include "skills/SkillManager.h"

namespace {

using Act = SpRole::Act;

constexpr int kAttrLife = 0;
constexpr int kAttrInner = 1;
constexpr int kAttrAttack = 2;
constexpr int kAttrAgility = 3;

constexpr float kPoisonSeconds = 1.0f;
constexpr float kReliveSeconds = 2.0f;
constexpr float kRingStepDegrees = 3.0f;   // clockwise per step
constexpr float kFlameStepDegrees = 2.0f;  // clockwise per step
constexpr int kMaxAgility = 60;
constexpr int kLeastLife = 1;
constexpr float kMaxSpeed = 6.0f;  // world units per second
constexpr float kMinStickLength = 0.00001f;
const engine::Vec3 kHitEffectOffset{0.0f, 0.3f, 0.0f};

const char* const kIdleAnimation = "dj";
const char* const kWalkAnimation = "xz";
const char* const kHealAnimation = "jiaxue";

SkillAll* learned(int index) {
    SkillManager* skills = SkillManager::Instance();
    return skills ? skills->getGameSkillByIndex(index) : nullptr;
}

float percentFactor(const SkillAll& skill) {
    return 1.0f + skill.skill_value[0] / 100.0f;
}

int flatBonus(const SkillAll& skill) {
    return static_cast<int>(skill.skill_value[0]);
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The first `count` objects shown, every other one hidden.
void showFirst(const std::vector<engine::Ref<engine::GameObject>>& objects, int count) {
    for (size_t i = 0; i < objects.size(); ++i)
        setShown(objects[i], static_cast<int>(i) < count);
}

}  // namespace

void SpRole::init() {
    gameObject().setPosition({0.0f, 0.0f, 0.0f});
    counter_poision = 0.0f;
    is_poision = false;
    can_relive = 0;
    counter_relive = 0.0f;
    makeEfxAct(Act::kIdle);
    turnLeft(false);
    wudi_state = 0;
    wudi_time = 0.0f;
    counter_wudi = 0.0f;
    setShown(img_wudi, false);
    if (jiaxue_efx) jiaxue_efx->gameObject().setActive(false);
    fire_roation = 0.0f;
    if (fire_layer) fire_layer->setLocalRotation(0.0f);
    setShown(fire_layer, false);
    atk4_roation = 0.0f;
    atk4_time = 0.0f;
    atk4_state = 0.0f;
    if (atk4_layer) atk4_layer->setLocalRotation(0.0f);
    setShown(atk4_layer, false);
    init_skill_atk4 = false;
    setShown(atk7_layer, false);
    init_skill_atk9 = false;
    init_skill_atk6 = false;
    initGameSkill();
}

void SpRole::initGameSkill() {
    SkillSpawner* game = SkillSpawner::Instance();
    agility_ = App::getTotalValue(kAttrAgility);
    applyBaseSkills(BattleState::Instance());
    for (const SkillCatalogue::Attack* row : SkillCatalogue::byTurn())
        if (SkillAll* skill = learned(row->index); skill && row->setUp) row->setUp({*this, game, *skill});
}

void SpRole::applyBaseSkills(BattleState* battle) {
    App::base_atk_speed = 1.0f;
    App::base_money_add = 1.0f;
    App::base_atk_add = App::getTotalValue(kAttrAttack);
    App::base_move_add = 1.0f;
    App::base_exp_add = 1.0f;
    App::base_wide_add = 1.0f;
    App::base_drop_add = 1.0f;
    App::base_hp_add = App::getTotalValue(kAttrLife);
    App::base_def_add = App::getTotalValue(kAttrInner);
    if (const SkillAll* s = learned(SkillIndex::kAtkSpeed)) App::base_atk_speed = percentFactor(*s);
    if (const SkillAll* s = learned(SkillIndex::kMoney)) App::base_money_add = percentFactor(*s);
    if (const SkillAll* s = learned(SkillIndex::kAttack))
        App::base_atk_add = App::getTotalValue(kAttrAttack) + flatBonus(*s);
    if (const SkillAll* s = learned(SkillIndex::kMove)) App::base_move_add = percentFactor(*s);
    if (const SkillAll* s = learned(SkillIndex::kExp)) App::base_exp_add = percentFactor(*s);
    if (const SkillAll* s = learned(SkillIndex::kWide)) App::base_wide_add = percentFactor(*s);
    if (const SkillAll* s = learned(SkillIndex::kDrop)) App::base_drop_add = percentFactor(*s);
    const SkillAll* life = learned(SkillIndex::kLife);
    if (life) App::base_hp_add = App::getTotalValue(kAttrLife) + flatBonus(*life);
    if (const SkillAll* s = learned(SkillIndex::kDefence))
        App::base_def_add = App::getTotalValue(kAttrInner) + flatBonus(*s);
    // Bonuses may sum below zero: the hero still starts alive, and a hit never heals an enemy.
    App::base_hp_add = std::max(App::base_hp_add, kLeastLife);
    App::base_atk_add = std::max(App::base_atk_add, 0);
    if (life && battle) battle->dealUI();
}

void SpRole::showAura(const SkillAll& skill) {
    setShown(atk7_layer, true);
    const float scale = skill.skill_value[0] / 100.0f;
    if (sp_area) sp_area->setLocalScale({scale, scale, 1.0f});
}

void SpRole::showRing(const SkillAll& skill) {
    // A ring in its hidden phase stays hidden: only the first learning shows the holder.
    if (!init_skill_atk4) {
        setShown(atk4_layer, true);
        init_skill_atk4 = true;
    }
    const int count = static_cast<int>(skill.skill_value[0]);
    showFirst(sp_bullet_atk4, count);
    for (size_t i = 0; i < sp_bullet_atk4.size() && static_cast<int>(i) < count; ++i) {
        if (!sp_bullet_atk4[i]) continue;
        BulletGame* blade = sp_bullet_atk4[i]->getComponent<BulletGame>();
        if (!blade) continue;
        blade->can_deal = 0;
        blade->bullet_us = true;
        blade->bullet_angle = 0.0f;
        blade->counter_bullet = 0.0f;
        blade->can_through = 0;
        blade->bullet_atk = App::base_atk_add;
    }
}

void SpRole::showFlames(const SkillAll& skill) {
    setShown(fire_layer, true);
    const int count = static_cast<int>(skill.skill_value[0]);
    showFirst(sp_fire, count);
    const engine::Vec3 scale{skill.skill_value[1] / 100.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < sp_fire.size() && static_cast<int>(i) < count; ++i)
        if (sp_fire[i]) sp_fire[i]->setLocalScale(scale);
}

void SpRole::physicsStep() {
    const BattleState* battle = BattleState::Instance();
    SkillSpawner* game = SkillSpawner::Instance();
    if (!battle || !game) return;
    if (battle->winState() != BattleState::WinType::None) {
        makeEfxAct(Act::kIdle);
        return;
    }
    for (const SkillCatalogue::Attack* row : SkillCatalogue::byTurn())
        if (SkillAll* skill = learned(row->index); skill && row->step) row->step({*this, game, *skill});
    stepPoison();
    if (isJoystickDragged()) stepMove();
    makeEfxAct(isJoystickDragged() ? Act::kWalk : Act::kIdle);
    if (counter_relive > 0.0f) counter_relive -= engine::Time::kFixedDeltaTime;
}

void SpRole::stepRing(const SkillAll& skill) {
    const float dt = engine::Time::kFixedDeltaTime;
    const float phase = SkillInterval::seconds(skill);
    if (atk4_state == 0.0f) {
        atk4_roation -= kRingStepDegrees;
        if (atk4_layer) atk4_layer->setLocalRotation(atk4_roation);
        if (skill.skill_value[1] <= 0.0f) return;
        if (!StepTimer::tick(atk4_time, dt, phase)) return;
        setShown(atk4_layer, false);
        atk4_state = 1.0f;
    }
    // The hidden phase counts the step in which it began.
    if (!StepTimer::tick(atk4_time, dt, phase)) return;
    setShown(atk4_layer, true);
    atk4_state = 0.0f;
    atk4_roation = 0.0f;
}

void SpRole::stepFlames(const SkillAll& skill) {
    if (!fire_layer) return;
    if (skill.skill_value[2] == 1.0f) {
        fire_layer->setLocalScale({1.0f, 1.0f, 1.0f});
        fire_roation -= kFlameStepDegrees;
        fire_layer->setLocalRotation(fire_roation);
        return;
    }
    fire_layer->setLocalScale({isFacingLeft() ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void SpRole::stepWuDi(SkillSpawner& game, SkillAll& skill) {
    if (wudi_state == 0) {
        game.addBullet_skill_atk8(skill);
        return;
    }
    if (TallyKeeper* keeper = TallyKeeper::Instance())
        keeper->battleTally().addInvincibleSeconds(engine::Time::kFixedDeltaTime);
    if (!StepTimer::tick(counter_wudi, engine::Time::kFixedDeltaTime, wudi_time)) return;
    wudi_state = 0;
    wudi_time = 0.0f;
    setShown(img_wudi, false);
    game.addBullet_skill_atk8_break(skill);
}

void SpRole::stepPoison() {
    if (!is_poision) return;
    if (StepTimer::tick(counter_poision, engine::Time::kFixedDeltaTime, kPoisonSeconds)) is_poision = false;
}

void SpRole::stepMove() {
    const float x = joysk->horizontal();
    const float y = joysk->vertical();
    // Below 0 the hero would walk against the stick.
    const float stat = static_cast<float>(std::clamp(agility_, 0, kMaxAgility));
    const float speed = std::min(stat / 10.0f * App::base_move_add, kMaxSpeed);
    const float length = std::sqrt(x * x + y * y);
    const engine::Vec3 direction =
        length > kMinStickLength ? engine::Vec3{x / length, y / length, 0.0f} : engine::Vec3{};
    gameObject().setPosition(gameObject().position() + direction * (speed * engine::Time::kFixedDeltaTime));
    turnLeft(x < 0.0f);
}

bool SpRole::isJoystickDragged() const {
    return joysk && (joysk->isDragging() || joysk->isHeldByPointer());
}

void SpRole::beAttack(int t_atk, int type) {
    if (counter_relive > 0.0f || wudi_state == 1) return;
    if (type == kPoisonHit) {
        is_poision = true;
        counter_poision = 0.0f;
    }
    BattleState* battle = BattleState::Instance();
    Spawner* spawner = Spawner::Instance();
    if (!battle || !spawner) return;
    showHitEffect(*spawner);
    const int damage = std::max(1, t_atk - App::base_def_add);
    App::game_del_hp = std::min(App::game_del_hp + damage, App::base_hp_add);
    battle->dealUI();
    if (App::game_del_hp != App::base_hp_add || battle->winState() != BattleState::WinType::None) return;
    battle->loseBattle();
}

void SpRole::showHitEffect(Spawner& spawner) {
    engine::GameObject* hit = spawner.addRoleHit(gameObject(), kHitEffectOffset);
    if (!hit) return;
    if (Efx* efx = hit->getComponent<Efx>()) efx->init();
}

void SpRole::makeWuDi(float time) {
    wudi_time = time;
    wudi_state = 1;
    counter_wudi = 0.0f;
    setShown(img_wudi, true);
}

void SpRole::makeRelive() {
    counter_relive = kReliveSeconds;
    ++can_relive;
    if (BattleState* battle = BattleState::Instance()) battle->roleRelive();
}

void SpRole::makeJiaxue() {
    if (!jiaxue_efx) return;
    jiaxue_efx->gameObject().setActive(true);
    jiaxue_efx->play(kHealAnimation, 1);
    if (jiaxue_listener_ >= 0) return;
    jiaxue_listener_ = jiaxue_efx->addCompleteListener([this](const std::string& name) { efxActOver(name); });
}

void SpRole::efxActOver(const std::string& animationName) {
    if (animationName != kHealAnimation || !jiaxue_efx) return;
    jiaxue_efx->gameObject().setActive(false);
}

void SpRole::turnLeft(bool is_left) {
    if (sp_efx) sp_efx->flipX = is_left;
}

void SpRole::makeEfxAct(int index) {
    if (index != Act::kIdle && index != Act::kWalk) return;
    if (act_index == index) return;
    if (sp_efx) sp_efx->play(index == Act::kIdle ? kIdleAnimation : kWalkAnimation);
    act_index = index;
}

bool SpRole::isFacingLeft() const {
    return sp_efx && sp_efx->flipX;
}

void SpRole::onDestroy() {
    // The heal armature may outlive the hero; its listener must not call into a freed hero.
    if (jiaxue_listener_ >= 0 && jiaxue_efx) jiaxue_efx->removeCompleteListener(jiaxue_listener_);
    jiaxue_listener_ = -1;
}
