/*
 * Builds the templates for three of the hero's projectiles and hands each to the UI_Game field its
 * spawner copies from. makeBlade gives them a common body, trigger box and picture; each function
 * then adds the component that drives its own projectile. The component comes last because it is
 * wired to parts that makeBlade has made.
 */
#include "scene/battle/SkillTemplates.h"

#include "battle/UI_Game.h"
#include "combat/BulletGame.h"
#include "combat/CollisionLayer.h"
#include "core/SkillIndex.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scene/BattleArt.h"
#include "scene/battle/BattleParts.h"
#include "skills/SkillCatalogue.h"
#include "skills/SpBulletAtk1.h"

namespace scene {

namespace {

using Order = BattleParts::Order;

// Under pushes of equal kind, speed goes with push over mass: the bolt's 800 / 1.25 is 640 against
// the sword's 500 / 1, hence 12.8 units a second against 10. A change of mass changes the flight
// speed.
constexpr float kSwordMass = 1.0f;
constexpr float kRingSwordMass = 1.6f;
constexpr float kBoltMass = 1.25f;

// A hero's projectile under physics: its picture on a child named img_bullet, a trigger box fitted to
// the picture round its pivot.
engine::GameObject* makeBlade(engine::Scene& scene, const char* name, const engine::SpritePtr& look,
                              float mass) {
    engine::GameObject* root = scene.createTemplate(name);
    BattleParts::mark(*root, "bullet", CollisionLayer::kHeroShot);
    BattleParts::body(*root, engine::BodyType::Dynamic, mass);
    const engine::Vec2 size = look->worldSize();
    // Moves the box from the pivot to the picture's middle. A pivot at 0.25 of a picture 2 units
    // wide gives x = 0.25 * 2 = 0.5; a central pivot gives 0. The share below shrinks the box
    // about that middle.
    const engine::Vec2 centre{(0.5f - look->pivot.x) * size.x, (0.5f - look->pivot.y) * size.y};
    BattleParts::box(*root, size * BattleParts::kShotBoxShare, true, centre);
    BattleParts::picture(*root, "img_bullet", look, Order::kShot);
    return root;
}

}  // namespace

void SkillTemplates::sword(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    engine::GameObject* sword = makeBlade(scene, "sp_bullet_atk0", art.shots.swordFly, kSwordMass);
    auto* bullet = sword->addComponent<BulletGame>();
    bullet->bullet_index = BulletGame::Type::kPiercing;
    bullet->bullet_us = true;
    bullet->hit_source = SkillCatalogue::attack(SkillIndex::kSword).tally;
    // Child 0 is taken to be the img_bullet picture, so no other child may be added before it.
    bullet->img_bullet = sword->child(0);
    game.sp_bullet_atk0 = sword;
}

void SkillTemplates::bolt(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    engine::GameObject* bolt = makeBlade(scene, "sp_bullet_atk1", art.shots.swordBolt, kBoltMass);
    bolt->addComponent<SpBulletAtk1>()->rbody = bolt->getComponent<engine::Rigidbody2D>();
    game.sp_bullet_atk1 = bolt;
}

void SkillTemplates::ringSword(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    engine::GameObject* ring = makeBlade(scene, "sp_bullet_atk8", art.shots.swordRing, kRingSwordMass);
    auto* ringSword = ring->addComponent<BulletGame>();
    ringSword->bullet_index = BulletGame::Type::kSweeping;
    ringSword->bullet_us = true;
    ringSword->img_bullet = ring->child(0);
    game.sp_bullet_atk8 = ring;
}

}  // namespace scene
