#include "skills/RoamingOrb.h"

#include "combat/BattleState.h"
#include "combat/BulletWide.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"

namespace {

constexpr int kTurnsX = 0;  // wide_type of the left and right walls
constexpr int kTurnsY = 1;  // of the top and bottom walls

float randomSign() {
    return engine::Random::range(0, 2) == 1 ? -1.0f : 1.0f;
}

// +1 when the screen's middle lies above `wall` on `axis` (0 x, 1 y), -1 below; none without a camera.
float inward(const engine::GameObject& wall, int axis, float current) {
    const BattleState* battle = BattleState::Instance();
    const engine::Camera* camera = battle ? battle->battleCamera() : nullptr;
    if (!camera) return -current;
    const engine::Vec3 middle = camera->gameObject().position();
    const engine::Vec3 at = wall.position();
    const float offset = axis == kTurnsX ? middle.x - at.x : middle.y - at.y;
    return offset >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace

void RoamingOrb::init(SkillAll& t_data) {
    // The record must already be owned by a shared pointer, otherwise this throws.
    skill_data = t_data.shared_from_this();
    move_x = randomSign();
    move_y = randomSign();
    coll_wide_index = -1;
}

void RoamingOrb::travel(float speed) {
    // Speed 5 moves the orb 0.1 on each axis per step, so about 0.14 along the diagonal.
    const float step = speed * engine::Time::kFixedDeltaTime;
    gameObject().setLocalPosition(gameObject().localPosition() +
                                  engine::Vec3{move_x * step, move_y * step, 0.0f});
}

void RoamingOrb::turnAt(const engine::GameObject& wall) {
    const BulletWide* edge = wall.getComponent<BulletWide>();
    if (!edge || edge->wide_index == coll_wide_index) return;
    if (edge->wide_type == kTurnsY) move_y = inward(wall, kTurnsY, move_y);
    if (edge->wide_type == kTurnsX) move_x = inward(wall, kTurnsX, move_x);
    // Remembers just the latest wall: after meeting another one, the orb can be turned by the
    // first again.
    coll_wide_index = edge->wide_index;
}

SkillAll* RoamingOrb::record() {
    if (!skill_data) return nullptr;
    const SkillManager* skills = SkillManager::Instance();
    SkillAll* owned = skills ? skills->getGameSkillByIndex(skill_data->sk_index) : nullptr;
    // Taking a share of the new record releases the old one, so a pointer returned earlier should
    // not be kept across calls.
    if (owned && owned != skill_data.get()) skill_data = owned->shared_from_this();
    return skill_data.get();
}
