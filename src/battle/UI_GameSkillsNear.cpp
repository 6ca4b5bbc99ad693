// The hero's skills that act round him instead of throwing projectiles: the falling bombs of attack
// skill 2, the strikes of attack skill 5 and the invincibility of attack skill 8 with its sword ring.
#include <vector>

#include "battle/UI_Game.h"
#include "combat/BulletGame.h"
#include "combat/EnemyGame.h"
#include "combat/SpRole.h"
#include "core/App.h"
#include "core/SkillIndex.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "skills/EfxAtk2.h"
#include "skills/EfxAtk5.h"
#include "skills/SkillAll.h"
#include "skills/SkillCatalogue.h"
#include "skills/SkillInterval.h"

namespace {

constexpr int kBombsSlot = 0;
constexpr float kBombSpread = 4.0f;  // world units either way of the hero, on each axis

constexpr int kStrikesSlot = 0;
constexpr float kStrikeRange = 8.0f;  // world units from the hero, the end excluded
constexpr float kStrikeDrop = 0.1f;   // the strike lands at the foe's feet, a little in front

// Slots are indexes into the skill's skill_value; this one holds how long the invincibility lasts.
constexpr int kWuDiSecondsSlot = 0;
// A switch, not a count: the ring appears only when the value is exactly 1.
constexpr int kRingSlot = 2;
constexpr int kRingSwords = 8;
// Eight steps of 45 degrees close the full circle, so a change to kRingSwords needs a matching
// change here.
constexpr float kRingStepDegrees = 45.0f;
constexpr float kRingRise = 0.4f;
constexpr float kRingForce = 1000.0f;

float squaredDistance(engine::Vec3 a, engine::Vec3 b) {
    // Left squared to spare the root; the caller compares with 8 x 8 = 64. A foe 6 across and 5 up
    // gives 61 and is in range, one 6 and 6 away gives 72 and is not.
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Enemies under `layer` that a strike may take: in range of `hero`, attackable, and not already dying.
std::vector<engine::GameObject*> strikeTargets(const engine::GameObject& layer, engine::Vec3 hero) {
    // Collected into a list of its own before any strike is spawned: strikes go into the same
    // layer, whose children must not change while they are being walked. The pointers are
    // borrowed, not owned.
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* child : layer.children()) {
        if (!child->compareTag("game_enemy") || child->isDestroyRequested()) continue;
        const EnemyGame* enemy = child->getComponent<EnemyGame>();
        if (!enemy || !enemy->can_be_attack) continue;
        if (squaredDistance(child->position(), hero) >= kStrikeRange * kStrikeRange) continue;
        found.push_back(child);
    }
    return found;
}

}  // namespace

void UI_Game::addBullet_skill_atk2(SkillAll& t_data, engine::Vec3 pos, int t_atk) {
    if (!SkillInterval::due(t_data) || !efx_atk2 || !sp_layer) return;
    for (int i = 0; static_cast<float>(i) < t_data.skill_value[kBombsSlot]; ++i) {
        // Each axis is drawn separately, so bombs fall anywhere in a square of 8 x 8 units around
        // pos, corners included, and two may land close together.
        const float dx = engine::Random::range(-kBombSpread, kBombSpread);
        const float dy = engine::Random::range(-kBombSpread, kBombSpread);
        engine::GameObject* bomb = spawn(*efx_atk2, *sp_layer, {pos.x + dx, pos.y + dy, 0.0f});
        if (!bomb) continue;
        if (EfxAtk2* fall = bomb->getComponent<EfxAtk2>()) fall->init(t_data, t_atk);
    }
}

void UI_Game::addBullet_skill_atk5(SkillAll& t_data) {
    if (!SkillInterval::due(t_data) || !efx_atk5 || !sp_layer || !sp_role) return;
    // The order that comes back decides who is hit when more foes are in range than the skill may
    // strike. Each foe is listed once, so none is struck twice in one use.
    const std::vector<engine::GameObject*> targets =
        App::RandomSortList(strikeTargets(*sp_layer, heroPosition()));
    const int most = static_cast<int>(t_data.skill_value[kStrikesSlot]);
    // Whichever runs out first ends the loop: with 3 strikes allowed, five foes in range give 3
    // and two foes give 2.
    for (int i = 0; i < most && i < static_cast<int>(targets.size()); ++i) {
        engine::GameObject& enemy = *targets[static_cast<size_t>(i)];
        const engine::Vec3 at = enemy.position();
        engine::GameObject* strike = spawn(*efx_atk5, *sp_layer, {at.x, at.y - kStrikeDrop, 0.0f});
        if (!strike) continue;
        if (EfxAtk5* efx = strike->getComponent<EfxAtk5>()) efx->init(enemy, App::base_atk_add);
    }
    // The hero's own effect plays once per use, not once per strike, and not at all when nobody is
    // in range.
    if (!targets.empty() && most > 0) sp_role->makeEfxBuff5();
}

void UI_Game::addBullet_skill_atk8(SkillAll& t_data) {
    if (!sp_role || !SkillInterval::due(t_data)) return;
    sp_role->makeWuDi(t_data.skill_value[kWuDiSecondsSlot]);
}

// Checks no interval, so each call with the switch on makes a ring. The centre is the hero's
// position at the time of the call.
void UI_Game::addBullet_skill_atk8_break(SkillAll& t_data) {
    if (t_data.skill_value[kRingSlot] != 1.0f || !sp_role || !sp_bullet_atk8 || !bullet_layer) return;
    const engine::Vec3 hero = heroPosition();
    const engine::Vec3 origin{hero.x, hero.y + kRingRise, hero.z};
    for (int i = 0; i < kRingSwords; ++i) {
        const float angle = kRingStepDegrees * static_cast<float>(i);
        engine::GameObject* sword = spawn(*sp_bullet_atk8, *bullet_layer, origin, angle);
        BulletGame* bullet = sword ? sword->getComponent<BulletGame>() : nullptr;
        if (!bullet) continue;
        bullet->init(true);
        bullet->bullet_atk = App::base_atk_add;
        // Marks the sword with the tally slot of the kWuDi skill, the skill this ring belongs to.
        bullet->hit_source = SkillCatalogue::attack(SkillIndex::kWuDi).tally;
        if (auto* body = sword->getComponent<engine::Rigidbody2D>())
            body->addForce(engine::Vec2{1.0f, 0.0f}.rotated(angle) * kRingForce);
    }
}
