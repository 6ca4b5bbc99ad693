/*
 * Builds the enemies' projectile templates and stores each in its own field of the battle. All of
 * them go through one recipe, fed by a small record with the name, bullet type, picture, draw
 * order and tint. What a shot does in flight is left to BulletGame, which gets its type and its
 * side here.
 */
#include "scene/battle/ShotTemplates.h"

#include <algorithm>
#include <utility>

#include "battle/UI_Game.h"
#include "combat/BulletGame.h"
#include "combat/CollisionLayer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/BattleArt.h"
#include "scene/battle/BattleParts.h"

namespace scene {

namespace {

using Order = BattleParts::Order;

// A radius of 0.4 makes the trigger 80% as wide as the smaller side: a picture of 0.5 by 1.2 units
// gets a radius of 0.2. The tips of a long dart therefore stay outside the circle.
constexpr float kHitShare = 0.4f;  // the trigger's radius over the picture's smaller side
constexpr engine::Color kMiasma{1.0f, 0.78f, 0.45f, 0.9f};

// What differs from one enemy shot to the next; the fields are filled by position in build, so
// their order matters.
struct Shot {
    const char* name;
    int type;
    engine::SpritePtr look;
    int order;
    engine::Color tint;
};

// The look must not be null, since its size sets the trigger. The picture's object is handed to
// the bullet as img_bullet, while body and trigger stay on the root.
engine::GameObject* makeShot(engine::Scene& scene, const Shot& shot) {
    engine::GameObject* root = scene.createTemplate(shot.name);
    BattleParts::mark(*root, "bullet", CollisionLayer::kEnemyShot);
    BattleParts::body(*root, engine::BodyType::Dynamic, 1.0f);
    const engine::Vec2 size = shot.look->worldSize();
    BattleParts::circle(*root, std::min(size.x, size.y) * kHitShare, true);
    auto* bullet = root->addComponent<BulletGame>();
    bullet->bullet_index = shot.type;
    // Marks the shot as the enemies' own; the hero's templates set true here.
    bullet->bullet_us = false;
    engine::SpriteRenderer* picture = BattleParts::picture(*root, "img_bullet", shot.look, shot.order);
    picture->color = shot.tint;
    bullet->img_bullet = &picture->gameObject();
    return root;
}

}  // namespace

void ShotTemplates::build(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    const engine::Color plain = engine::Color::white();
    // The index picks the colour: 0 is cinnabar, 2 is ice and 3 is poison, so reordering the art
    // would change which enemy shot gets which dart.
    const auto& darts = art.shots.enemyBullets;  // cinnabar, violet, ice, poison, amber
    game.enemy_bullet2 =
        makeShot(scene, {"enemy_bullet2", BulletGame::Type::kEnemyShot, darts[0], Order::kShot, plain});
    game.enemy_bullet22 =
        makeShot(scene, {"enemy_bullet22", BulletGame::Type::kEnemyShot, darts[2], Order::kShot, plain});
    game.enemy_bullet32 =
        makeShot(scene, {"enemy_bullet32", BulletGame::Type::kEnemyShot, darts[3], Order::kShot, plain});
    // The two clouds share one picture and are told apart by tint, plain here and amber for
    // enemy_bullet5. Both use the ground-mark order instead of the shots' order.
    game.enemy_bullet12 = makeShot(scene, {"enemy_bullet12", BulletGame::Type::kPoisonTrail,
                                           art.markers.poisonCloud, Order::kGroundMark, plain});
    game.enemy_bullet5 = makeShot(scene, {"enemy_bullet5", BulletGame::Type::kPoisonCloud,
                                          art.markers.poisonCloud, Order::kGroundMark, kMiasma});
    game.boss_bullet2 = makeShot(
        scene, {"boss_bullet2", BulletGame::Type::kRingShot, art.shots.bossShot, Order::kShot, plain});
}

}  // namespace scene
