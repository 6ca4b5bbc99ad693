/*
 * Takes a snapshot of the battle by walking the children of three layers and copying out flat
 * positions, so that a reader need not touch the scene. Each read() empties the lists first, and a
 * layer that is not set leaves its list empty.
 */
#include "sim/BattleView.h"

#include "battle/UI_Game.h"
#include "combat/CollisionLayer.h"
#include "combat/EnemyGame.h"
#include "combat/SpRole.h"
#include "core/App.h"
#include "core/SkillIndex.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "skills/SkillManager.h"

namespace sim {

namespace {

// A stick turn read in one frame's update moves the hero in the next step; the volley after that
// leaves facing the new way.
constexpr float kTurnLeadSteps = 3.0f;

// An object whose destruction is requested can still be active, so both are asked.
bool isLive(const engine::GameObject& o) {
    return o.activeSelf() && !o.isDestroyRequested();
}

engine::Vec2 flat(engine::Vec3 v) {
    return {v.x, v.y};
}

}  // namespace

void BattleView::read(const UI_Game& game) {
    swords_due = swordsDue();
    enemies.clear();
    shots.clear();
    items.clear();
    // Without a hero object the last known position stays.
    if (game.sp_role) hero = flat(game.sp_role->gameObject().position());
    if (game.sp_layer)
        for (const engine::GameObject* child : game.sp_layer->children()) {
            if (!isLive(*child) || !child->compareTag("game_enemy")) continue;
            // A tagged child without this component is still listed, as neither boss nor asleep.
            const EnemyGame* enemy = child->getComponent<EnemyGame>();
            enemies.push_back(
                {flat(child->position()), enemy && enemy->isBoss(), enemy && !enemy->can_be_attack});
        }
    if (game.bullet_layer)
        for (const engine::GameObject* child : game.bullet_layer->children())
            if (isLive(*child) && child->layer() == CollisionLayer::kEnemyShot)
                shots.push_back(flat(child->position()));
    if (game.hun_layer)
        for (const engine::GameObject* child : game.hun_layer->children())
            if (isLive(*child) && child->compareTag("item")) items.push_back(flat(child->position()));
}

}  // namespace sim

namespace sim {

// Attack speed shortens the interval. The swords are due once start_time is within three steps,
// 0.06 s, of it: with an interval of 1 s, from about 0.94 s on. Without the skill they are never
// due.
bool BattleView::swordsDue() {
    const SkillManager* skills = SkillManager::Instance();
    const SkillAll* swords = skills ? skills->getGameSkillByIndex(SkillIndex::kSword) : nullptr;
    if (!swords) return false;
    const float interval = swords->skill_value[2] / App::base_atk_speed;
    return swords->start_time + kTurnLeadSteps * engine::Time::kFixedDeltaTime >= interval;
}

}  // namespace sim
