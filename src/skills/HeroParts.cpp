#include "skills/HeroParts.h"

#include <algorithm>
#include <vector>

#include "combat/BattleState.h"
#include "combat/BulletGame.h"
#include "combat/SkillSpawner.h"
#include "combat/SpRole.h"
#include "combat/TallyKeeper.h"
#include "core/App.h"
#include "core/SkillIndex.h"
#include "core/StepTimer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "skills/SkillAll.h"
#include "skills/SkillInterval.h"
#include "skills/SkillManager.h"

namespace {

constexpr int kAttrLife = 0;
constexpr int kAttrInner = 1;
constexpr int kAttrAttack = 2;

constexpr float kRingStepDegrees = 3.0f;   // clockwise per step
constexpr float kFlameStepDegrees = 2.0f;  // clockwise per step
constexpr int kLeastLife = 1;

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

void HeroParts::applyBaseSkills(BattleState* battle) {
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

void HeroParts::showAura(SpRole& hero, const SkillAll& skill) {
    setShown(hero.atk7_layer, true);
    const float scale = skill.skill_value[0] / 100.0f;
    if (hero.sp_area) hero.sp_area->setLocalScale({scale, scale, 1.0f});
}

void HeroParts::showRing(SpRole& hero, const SkillAll& skill) {
    // A ring in its hidden phase stays hidden: only the first learning shows the holder.
    if (!hero.init_skill_atk4) {
        setShown(hero.atk4_layer, true);
        hero.init_skill_atk4 = true;
    }
    const int count = static_cast<int>(skill.skill_value[0]);
    showFirst(hero.sp_bullet_atk4, count);
    for (size_t i = 0; i < hero.sp_bullet_atk4.size() && static_cast<int>(i) < count; ++i) {
        if (!hero.sp_bullet_atk4[i]) continue;
        BulletGame* blade = hero.sp_bullet_atk4[i]->getComponent<BulletGame>();
        if (!blade) continue;
        blade->can_deal = 0;
        blade->bullet_us = true;
        blade->bullet_angle = 0.0f;
        blade->counter_bullet = 0.0f;
        blade->can_through = 0;
        blade->bullet_atk = App::base_atk_add;
    }
}

void HeroParts::showFlames(SpRole& hero, const SkillAll& skill) {
    setShown(hero.fire_layer, true);
    const int count = static_cast<int>(skill.skill_value[0]);
    showFirst(hero.sp_fire, count);
    const engine::Vec3 scale{skill.skill_value[1] / 100.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < hero.sp_fire.size() && static_cast<int>(i) < count; ++i)
        if (hero.sp_fire[i]) hero.sp_fire[i]->setLocalScale(scale);
}

void HeroParts::stepRing(SpRole& hero, const SkillAll& skill) {
    const float dt = engine::Time::kFixedDeltaTime;
    const float phase = SkillInterval::seconds(skill);
    if (hero.atk4_state == 0.0f) {
        hero.atk4_roation -= kRingStepDegrees;
        if (hero.atk4_layer) hero.atk4_layer->setLocalRotation(hero.atk4_roation);
        if (skill.skill_value[1] <= 0.0f) return;
        if (!StepTimer::tick(hero.atk4_time, dt, phase)) return;
        setShown(hero.atk4_layer, false);
        hero.atk4_state = 1.0f;
    }
    // The hidden phase counts the step in which it began.
    if (!StepTimer::tick(hero.atk4_time, dt, phase)) return;
    setShown(hero.atk4_layer, true);
    hero.atk4_state = 0.0f;
    hero.atk4_roation = 0.0f;
}

void HeroParts::stepFlames(SpRole& hero, const SkillAll& skill) {
    if (!hero.fire_layer) return;
    if (skill.skill_value[2] == 1.0f) {
        hero.fire_layer->setLocalScale({1.0f, 1.0f, 1.0f});
        hero.fire_roation -= kFlameStepDegrees;
        hero.fire_layer->setLocalRotation(hero.fire_roation);
        return;
    }
    hero.fire_layer->setLocalScale({hero.isFacingLeft() ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void HeroParts::stepWuDi(SpRole& hero, SkillSpawner& game, SkillAll& skill) {
    if (hero.wudi_state == 0) {
        game.addBullet_skill_atk8(skill);
        return;
    }
    if (TallyKeeper* keeper = TallyKeeper::Instance())
        keeper->battleTally().addInvincibleSeconds(engine::Time::kFixedDeltaTime);
    if (!StepTimer::tick(hero.counter_wudi, engine::Time::kFixedDeltaTime, hero.wudi_time)) return;
    hero.wudi_state = 0;
    hero.wudi_time = 0.0f;
    setShown(hero.img_wudi, false);
    game.addBullet_skill_atk8_break(skill);
}
