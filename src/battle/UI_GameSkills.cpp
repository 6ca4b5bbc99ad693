/*
 * Fires the hero's sword volleys and splitting bolts, and rebuilds the list of skill entries on
 * screen. The two volley methods act only when SkillInterval finds the skill due; they take their
 * counts from skill_value and send each projectile through launch(), which spawns, turns, scales
 * and pushes it. Bolts go through launchBolt(), which also hands them their skill, damage, index
 * and split count. addBullet_skill_atk1_tan() sends the pieces of a split down the same path, with
 * no interval check of its own.
 */
#include "battle/UI_Game.h"

#include <array>
#include <cassert>
#include <cstddef>

#include "combat/BulletGame.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "skills/ImgGameSkill.h"
#include "skills/SkillAll.h"
#include "skills/SkillInterval.h"
#include "skills/SkillManager.h"
#include "skills/SpBulletAtk1.h"

namespace {

constexpr float kVolleyRise = 0.3f;  // swords leave from the hero's waist, not his soles
constexpr float kSplitRise = 1.0f;   // a split leaves from the struck enemy's chest
constexpr float kSwordForce = 500.0f;
constexpr float kBoltForce = 800.0f;
constexpr float kSplitForce = 1000.0f;
constexpr float kSwordScale = 1.5f;
constexpr float kBoltScale = 2.0f;
constexpr int kSplitSpread = 45;  // degrees either way, the upper end excluded
// Taken in this order: a skill value of 2 fires ahead and behind, and a value above 4 still fires
// four.
constexpr std::array<float, 4> kBoltAngles = {0.0f, 180.0f, 90.0f, 270.0f};

// The angle of sword `k` in a volley of `count`.
float swordAngle(float count, int k) {
    // Two swords go at 45 and 0 degrees, three at 45, 0 and -45, eight in a full circle; with any
    // other count they all share angle 0.
    if (count == 2.0f) return k == 0 ? 45.0f : 0.0f;
    if (count == 3.0f) return 45.0f - 45.0f * static_cast<float>(k);
    if (count == 8.0f) return 45.0f * static_cast<float>(k);
    return 0.0f;
}

// A copy of `tmpl` at `pos` turned by `angle`, mirrored when the hero faces left, pushed once along
// the facing direction turned by `angle`, so that facing left mirrors the whole pattern.
engine::GameObject* launch(UI_Game& game, const engine::GameObject& tmpl, engine::Vec3 pos, float angle,
                           bool is_left, float scale, float force) {
    engine::GameObject* copy = game.spawn(tmpl, *game.bullet_layer, pos, angle);
    if (!copy) return nullptr;
    const float facing = is_left ? -1.0f : 1.0f;
    // The negative x scale flips the copy's local x axis to the same side as the push below; y is
    // left alone, so the copy is not turned upside down.
    copy->setLocalScale({facing * scale, scale, 1.0f});
    if (auto* body = copy->getComponent<engine::Rigidbody2D>())
        body->addForce(engine::Vec2{facing, 0.0f}.rotated(angle) * force);
    return copy;
}

void launchBolt(UI_Game& game, SkillAll& skill, engine::Vec3 pos, float angle, float force, int t_atk,
                bool is_left, int index, int splits) {
    engine::GameObject* copy = launch(game, *game.sp_bullet_atk1, pos, angle, is_left, kBoltScale, force);
    SpBulletAtk1* bolt = copy ? copy->getComponent<SpBulletAtk1>() : nullptr;
    if (!bolt) return;
    bolt->init(skill, t_atk, is_left);
    bolt->bullet_index = index;
    bolt->can_jian = splits;
}

}  // namespace

void UI_Game::addBullet_skill_atk0(SkillAll& t_data, engine::Vec3 pos, int t_atk, bool is_left) {
    if (!SkillInterval::due(t_data) || !sp_bullet_atk0 || !bullet_layer) return;
    const float count = t_data.skill_value[0];
    const engine::Vec3 origin{pos.x, pos.y + kVolleyRise, pos.z};
    for (int k = 0; static_cast<float>(k) < count; ++k) {
        engine::GameObject* sword =
            launch(*this, *sp_bullet_atk0, origin, swordAngle(count, k), is_left, kSwordScale, kSwordForce);
        BulletGame* bullet = sword ? sword->getComponent<BulletGame>() : nullptr;
        if (!bullet) continue;
        bullet->init(true);
        bullet->bullet_atk = t_atk;
        // skill_value holds floats; the cast drops any fraction.
        bullet->can_through = static_cast<int>(t_data.skill_value[1]);
    }
}

void UI_Game::addBullet_skill_atk1(SkillAll& t_data, engine::Vec3 pos, int t_atk, bool is_left) {
    if (!SkillInterval::due(t_data) || !sp_bullet_atk1 || !bullet_layer) return;
    const engine::Vec3 origin{pos.x, pos.y + kVolleyRise, pos.z};
    for (size_t k = 0; k < kBoltAngles.size() && static_cast<float>(k) < t_data.skill_value[0]; ++k) {
        launchBolt(*this, t_data, origin, kBoltAngles[k], kBoltForce, t_atk, is_left, t_data.flash_index, 1);
        // The counter lives in the skill, so numbering runs on from volley to volley: starting at
        // 5, four bolts take 5 to 8 and leave 9 for the next.
        t_data.flash_index += 1;
    }
}

// The pieces all carry the t_index handed in and leave flash_index as it is, unlike a fresh
// volley.
void UI_Game::addBullet_skill_atk1_tan(SkillAll& skill_data, engine::Vec3 pos, float t_angle, int t_atk,
                                       bool is_left, int t_index, int tan_count) {
    if (!sp_bullet_atk1 || !bullet_layer) return;
    const engine::Vec3 origin{pos.x, pos.y + kSplitRise, pos.z};
    for (int i = 0; static_cast<float>(i) < skill_data.skill_value[1]; ++i) {
        // Each piece draws its own offset, -45 to 44 whole degrees: with t_angle 90 it leaves
        // between 45 and 134, measured from the facing direction.
        const float angle = t_angle + static_cast<float>(engine::Random::range(-kSplitSpread, kSplitSpread));
        launchBolt(*this, skill_data, origin, angle, kSplitForce, t_atk, is_left, t_index, tan_count);
    }
}

void UI_Game::dealGameSkUI() {
    if (!skill_content || !unitClone) return;
    // Only children with an ImgGameSkill are cleared, so anything else under skill_content
    // survives the redraw.
    for (engine::GameObject* entry : skill_content->children())
        if (entry->getComponent<ImgGameSkill>() && !entry->isDestroyRequested()) entry->destroy();
    assert(SkillManager::Instance() && "a battle runs under the session's skills");
    for (const std::shared_ptr<SkillAll>& skill : SkillManager::Instance()->game_skill_list) {
        engine::GameObject* copy = scene().instantiate(*unitClone, skill_content.get());
        copy->setActive(true);
        if (ImgGameSkill* entry = copy->getComponent<ImgGameSkill>()) entry->init(skill);
    }
}
