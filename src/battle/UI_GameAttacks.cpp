#include "battle/UI_Game.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/BulletGame.h"
#include "combat/SpRole.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr float kShotRise = 0.3f;  // a shot leaves above the shooter's feet
constexpr float kAimRise = 0.4f;   // and aims at the hero's chest
constexpr float kRingRise = 0.7f;  // a boss's ring leaves from its middle
constexpr float kShotForce = 300.0f;
constexpr float kRingForce = 350.0f;
const engine::Vec3 kRingShotScale{2.0f, 2.0f, 1.0f};

// A copy of `tmpl` under the bullet layer as an enemy's projectile carrying `t_atk`; null when the
// template is missing.
engine::GameObject* enemyShot(UI_Game& game, const engine::Ref<engine::GameObject>& tmpl, engine::Vec3 pos,
                              float rotation, int t_atk) {
    if (!tmpl || !game.bullet_layer) return nullptr;
    engine::GameObject* copy = game.spawn(*tmpl, *game.bullet_layer, pos, rotation);
    if (!copy) return nullptr;
    if (BulletGame* bullet = copy->getComponent<BulletGame>()) {
        bullet->init(false);
        bullet->bullet_atk = t_atk;
    }
    return copy;
}

// One push along the copy's own up direction, in force mode.
void push(engine::GameObject& shot, float force) {
    if (auto* body = shot.getComponent<engine::Rigidbody2D>()) body->addForce(shot.up() * force);
}

}  // namespace

void UI_Game::addBullet_enemy2(engine::Vec3 pos, int t_atk, int index) {
    const std::array<const engine::Ref<engine::GameObject>*, 4> templates = {
        &enemy_bullet2, &enemy_bullet12, &enemy_bullet22, &enemy_bullet32};
    if (index < 0 || index >= static_cast<int>(templates.size()) || !sp_role) return;
    const engine::Vec3 origin{pos.x, pos.y + kShotRise, pos.z};
    const engine::Vec3 hero = sp_role->gameObject().position();
    const engine::Vec2 aim{hero.x - origin.x, hero.y + kAimRise - origin.y};
    float theta = engine::angleFromUp(aim);
    // Engine angles turn counter-clockwise: a hero on the right needs a clockwise turn.
    if (hero.x >= pos.x) theta = -theta;
    if (engine::GameObject* shot = enemyShot(*this, *templates[index], origin, theta, t_atk))
        push(*shot, kShotForce);
}

void UI_Game::addBullet_boss2(engine::Vec3 pos, int t_atk, float angle) {
    if (!(angle > 0.0f)) return;
    const int count = static_cast<int>(360.0f / angle);
    const engine::Vec3 origin{pos.x, pos.y + kRingRise, pos.z};
    for (int i = 0; i < count; ++i) {
        engine::GameObject* shot =
            enemyShot(*this, boss_bullet2, origin, static_cast<float>(i) * angle, t_atk);
        if (!shot) return;
        shot->setLocalScale(kRingShotScale);
        push(*shot, kRingForce);
    }
}

void UI_Game::addBullet_enemy5(engine::Vec3 pos, int t_atk) {
    enemyShot(*this, enemy_bullet5, {pos.x, pos.y + kShotRise, pos.z}, 0.0f, t_atk);
}

void UI_Game::addBullet_enemy12(engine::Vec3 pos, int t_atk) {
    enemyShot(*this, enemy_bullet12, {pos.x, pos.y + kShotRise, pos.z}, 0.0f, t_atk);
}
