/*
 * Spawns the roaming orbs and fires the volleys of skill 6's orb. A volley collects the enemies in
 * reach under sp_layer with their distances, puts just the nearest few in order, then sends one
 * projectile under bullet_layer at each of them. The skill's values set the number of shots, the
 * kinds that may be aimed at and the damage. A volley has no timing of its own: its pace is that
 * of the calls.
 */
#include "battle/UI_Game.h"

#include <algorithm>
#include <vector>

#include "combat/BulletGame.h"
#include "combat/EnemyGame.h"
#include "core/App.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "skills/SkillAll.h"
#include "skills/SpAtk6.h"
#include "skills/SpAtk9.h"
#include "skills/SpInfo.h"

namespace {

const engine::Vec3 kOrbRise{0.0f, 1.0f, 0.0f};  // an orb is born over the hero's head
constexpr float kAimRise = 0.3f;                // the orb aims this far above an enemy's feet
constexpr float kVolleyReach = 4.0f;            // world units
constexpr int kEveryKind = 15;                  // kind limit with value[1] = 1: bosses too
constexpr int kFirstKinds = 2;                  // otherwise only kinds 0, 1 and 2
constexpr float kShotForce = 1200.0f;

template <class Orb>
void addOrb(UI_Game& game, const engine::Ref<engine::GameObject>& tmpl, SkillAll& t_data, engine::Vec3 pos) {
    if (!tmpl || !game.bullet_layer) return;
    engine::GameObject* copy = game.spawn(*tmpl, *game.bullet_layer, pos + kOrbRise);
    if (Orb* orb = copy ? copy->getComponent<Orb>() : nullptr) orb->init(t_data);
}

// The enemies within reach of `pos` whose kind is at most `kindLimit`, skipping those already dying.
void gatherTargets(const engine::GameObject& layer, engine::Vec3 pos, int kindLimit,
                   std::vector<SpInfo>& out) {
    for (engine::GameObject* child : layer.children()) {
        if (!child->compareTag("game_enemy") || child->isDestroyRequested()) continue;
        const EnemyGame* enemy = child->getComponent<EnemyGame>();
        if (!enemy || enemy->enemy_index > kindLimit) continue;
        const engine::Vec3 at = child->position();
        // Reach is measured to the aim point, not the feet: an enemy straight above with its feet
        // 3.8 away is aimed at 4.1 away and falls outside the reach of 4.
        const float distance = (engine::Vec2{at.x, at.y + kAimRise} - pos.xy()).length();
        if (distance < kVolleyReach) out.emplace_back(child, distance);
    }
}

// The projectile's up axis turned onto the target: clockwise (negative) for a target on the right.
float aimAt(engine::Vec3 pos, engine::Vec2 target) {
    // The angle from up carries no side, so the sign is chosen below: a target level with `pos` is
    // 90 degrees from up, giving -90 on the right and 90 on the left.
    const float theta = engine::angleFromUp(target - pos.xy());
    return pos.x <= target.x ? -theta : theta;
}

}  // namespace

void UI_Game::addBullet_skill_atk6(SkillAll& t_data, engine::Vec3 pos) {
    addOrb<SpAtk6>(*this, sp_atk6, t_data, pos);
}

void UI_Game::addBullet_skill_atk9(SkillAll& t_data, engine::Vec3 pos) {
    addOrb<SpAtk9>(*this, sp_atk9, t_data, pos);
}

void UI_Game::addBullet_skill_atk6_jg(SkillAll& t_data, engine::Vec3 pos) {
    if (!sp_layer || !bullet_layer || !sp_bullet_atk6) return;
    const int kindLimit = t_data.skill_value[1] == 1.0f ? kEveryKind : kFirstKinds;
    std::vector<SpInfo> candidates;
    gatherTargets(*sp_layer, pos, kindLimit, candidates);
    // With 2 enemies in reach and a value of 3, only 2 shots leave. The cap also keeps begin() +
    // count within the list for the sort below.
    const int count = std::min(static_cast<int>(candidates.size()), static_cast<int>(t_data.skill_value[0]));
    if (count <= 0) return;
    const auto nearest = [](const SpInfo& a, const SpInfo& b) { return a.sp_dis < b.sp_dis; };
    std::partial_sort(candidates.begin(), candidates.begin() + count, candidates.end(), nearest);
    // The skill's value loses its fraction before the multiplication, so 12.5 counts as 12.
    const int damage = App::base_atk_add * static_cast<int>(t_data.skill_value[2]);
    for (int k = 0; k < count; ++k) {
        const engine::Vec3 at = candidates[static_cast<size_t>(k)].sp->position();
        engine::GameObject* shot =
            spawn(*sp_bullet_atk6, *bullet_layer, pos, aimAt(pos, {at.x, at.y + kAimRise}));
        if (!shot) continue;
        if (BulletGame* bullet = shot->getComponent<BulletGame>()) {
            bullet->init(true);
            bullet->bullet_atk = damage;
        }
        // The copy was turned onto its target when spawned, so its up axis is the line of flight.
        if (auto* body = shot->getComponent<engine::Rigidbody2D>()) body->addForce(shot->up() * kShotForce);
    }
}
