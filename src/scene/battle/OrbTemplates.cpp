/*
 * Makes the templates that UI_Game keeps for the two orb skills. Both orbs share one recipe,
 * differing in behaviour type, look and trigger radius; the needle is built apart, because it
 * needs a box, a mass and BulletGame settings.
 */
#include "scene/battle/OrbTemplates.h"

#include <memory>
#include <utility>

#include "battle/UI_Game.h"
#include "combat/BulletGame.h"
#include "combat/CollisionLayer.h"
#include "core/SkillIndex.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/anim/Armature.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/BattleArt.h"
#include "scene/battle/BattleParts.h"
#include "skills/SkillCatalogue.h"
#include "skills/SpAtk6.h"
#include "skills/SpAtk9.h"

namespace scene {

namespace {

using Order = BattleParts::Order;

constexpr float kShootingReach = 0.4f;  // radius of the trigger that meets the walls
constexpr float kTouchingReach = 0.6f;  // the wheel's teeth
// Speed goes as push over mass: the push that gives 8 units a second at mass 3 would give 24 at
// mass 1.
constexpr float kNeedleMass = 3.0f;

// Orb is the behaviour class put on the root; the animated figure is a child, so it can turn or
// scale without the trigger.
template <class Orb>
engine::GameObject* makeOrb(engine::Scene& scene, const char* name,
                            std::shared_ptr<const engine::ArmatureData> look, float reach) {
    engine::GameObject* root = scene.createTemplate(name);
    BattleParts::mark(*root, "bullet", CollisionLayer::kHeroShot);
    BattleParts::body(*root, engine::BodyType::Dynamic);
    BattleParts::circle(*root, reach, true);
    root->addComponent<Orb>();
    engine::GameObject* figure = BattleParts::child(*root, "sp_efx");
    BattleParts::armature(*figure, std::move(look), Order::kShot)->play("xz");
    return root;
}

engine::GameObject* makeNeedle(engine::Scene& scene, const engine::SpritePtr& look) {
    engine::GameObject* root = scene.createTemplate("sp_bullet_atk6");
    BattleParts::mark(*root, "bullet", CollisionLayer::kHeroShot);
    BattleParts::body(*root, engine::BodyType::Dynamic, kNeedleMass);
    // The trigger is a share of the sprite's world size, so new needle art resizes it too.
    BattleParts::box(*root, look->worldSize() * BattleParts::kShotBoxShare, true);
    engine::SpriteRenderer* picture = BattleParts::picture(*root, "img_bullet", look, Order::kShot);
    auto* bullet = root->addComponent<BulletGame>();
    bullet->bullet_index = BulletGame::Type::kPiercing;  // spent on its first enemy
    // Marks the shot as the hero's own; the tally below credits its hits to the shooting orb's
    // skill.
    bullet->bullet_us = true;
    bullet->hit_source = SkillCatalogue::attack(SkillIndex::kShootingOrb).tally;
    bullet->img_bullet = &picture->gameObject();
    return root;
}

}  // namespace

void OrbTemplates::shooting(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    game.sp_atk6 = makeOrb<SpAtk6>(scene, "sp_atk6", art.orbs.shootingOrb, kShootingReach);
    game.sp_bullet_atk6 = makeNeedle(scene, art.orbs.needle);
}

void OrbTemplates::touching(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    game.sp_atk9 = makeOrb<SpAtk9>(scene, "sp_atk9", art.orbs.touchingOrb, kTouchingReach);
}

}  // namespace scene
