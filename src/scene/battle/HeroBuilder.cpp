#include "scene/battle/HeroBuilder.h"

#include <string>

#include "battle/RoleGetWide.h"
#include "combat/BulletGame.h"
#include "combat/CollisionLayer.h"
#include "combat/SpFire.h"
#include "combat/SpRole.h"
#include "core/SkillIndex.h"
#include "engine/GameObject.h"
#include "engine/anim/Armature.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CrowdAgent2D.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/BattleArt.h"
#include "scene/art/Palette.h"
#include "scene/battle/BattleParts.h"
#include "scene/battle/SkillArt.h"
#include "skills/SkillCatalogue.h"
#include "skills/SpAtk7.h"

namespace scene {

namespace {

using Order = BattleParts::Order;

constexpr float kMass = 1000.0f;  // enemies barely move him
constexpr float kDrag = 10.0f;    // what pushes him stops at once
constexpr float kSolidRadius = 0.35f;
constexpr engine::Vec2 kSolidAt{0.0f, 0.35f};
// The crowd keeps enemies this much inside his solid circle, so that those pressing him stay touching
// it in Box2D (their touch hurts while it lasts) while the crowd, not Box2D, holds them off him.
constexpr float kTouchDepth = 0.02f;
// The body trigger covers the figure from the feet, where poison lies, to the head.
constexpr engine::Vec2 kBodySize{0.7f, 1.5f};
constexpr engine::Vec2 kBodyAt{0.0f, 0.75f};
constexpr float kPickupRadius = 0.6f;
constexpr engine::Vec2 kPickupAt{0.0f, 0.3f};
constexpr engine::Vec2 kChest{0.0f, 0.7f};  // what turns round him turns round this
constexpr engine::Vec2 kShieldAt{0.0f, 0.8f};
constexpr int kHealInFront = 1;
constexpr int kShieldInFront = 2;

constexpr int kFlameCount = 2;
constexpr float kFlameLength = 1.7f;
constexpr float kFlameWidth = 0.45f;
constexpr int kBladeCount = 8;
constexpr float kRingRadius = 1.8f;
constexpr float kBladeRadius = 0.35f;
constexpr float kAuraRadius = 1.0f;  // the aura picture is 2 across at scale 1

// A part that turns with its holder gets a body of its own, so that its contacts reach its own
// behaviour and the hero's shapes are not rebuilt every step it turns.
void ownBody(engine::GameObject& object) {
    BattleParts::body(object, engine::BodyType::Kinematic);
}

// A ring at his feet and an outline round his figure, in a colour that nothing else in the battle has,
// over the crowd and under him.
void addMarks(engine::GameObject& hero, const BattleArt& art, engine::Armature& figure) {
    BattleParts::picture(hero, "hero_mark", art.markers.heroMark, Order::kHeroMark);
    if (!art.hero.outline) return;
    engine::GameObject* holder = BattleParts::child(hero, "hero_outline");
    engine::Armature* outline = BattleParts::armature(*holder, art.hero.outline, Order::kHeroOutline);
    outline->color = Palette::heroMark;
    outline->poseOf = &figure;
}

void addLooks(engine::GameObject& hero, const BattleArt& art, SpRole& role) {
    engine::GameObject* figure = BattleParts::child(hero, "sp_efx");
    role.sp_efx = BattleParts::armature(*figure, art.hero.figure, Order::kHero);
    role.sp_efx->play("dj");
    addMarks(hero, art, *role.sp_efx);

    engine::GameObject* heal = BattleParts::child(hero, "jiaxue_efx");
    role.jiaxue_efx = BattleParts::armature(*heal, art.hero.heal, Order::kHero + kHealInFront);
    heal->setActive(false);

    engine::SpriteRenderer* shield =
        BattleParts::picture(hero, "img_wudi", art.shots.shield, Order::kHero + kShieldInFront, kShieldAt);
    shield->color = engine::Color{1.0f, 1.0f, 1.0f, 0.85f};
    role.img_wudi = &shield->gameObject();
    role.img_wudi->setActive(false);
}

void addSenses(engine::GameObject& hero) {
    engine::GameObject* body = BattleParts::child(hero, "role_body");
    BattleParts::mark(*body, "role_body", CollisionLayer::kHeroBody);
    auto* shape = body->addComponent<engine::CapsuleCollider2D>();
    shape->setSize(kBodySize);
    shape->setOffset(kBodyAt);
    shape->setTrigger(true);

    engine::GameObject* pickup = BattleParts::child(hero, "role_get_wide");
    pickup->setLayer(CollisionLayer::kPickup);
    BattleParts::circle(*pickup, kPickupRadius, true, kPickupAt);
    pickup->addComponent<RoleGetWide>();
}

}  // namespace

void HeroBuilder::flames(engine::GameObject& hero, const BattleArt& art, SpRole& role) {
    engine::GameObject* layer = BattleParts::child(hero, "fire_layer", kChest);
    for (int i = 0; i < kFlameCount; ++i) {
        engine::GameObject* flame = BattleParts::child(*layer, "sp_fire" + std::to_string(i));
        flame->setLocalRotation(360.0f * static_cast<float>(i) / kFlameCount);
        flame->setLayer(CollisionLayer::kHeroShot);
        BattleParts::picture(*flame, art.shots.flame, Order::kShot);
        ownBody(*flame);
        BattleParts::box(*flame, {kFlameLength, kFlameWidth}, true, {kFlameLength * 0.5f, 0.0f});
        flame->addComponent<SpFire>()->hit_source = SkillCatalogue::attack(SkillIndex::kFlames).tally;
        role.sp_fire.emplace_back(flame);
    }
    layer->setActive(false);
    role.fire_layer = layer;
}

void HeroBuilder::bladeRing(engine::GameObject& hero, const BattleArt& art, SpRole& role) {
    engine::GameObject* layer = BattleParts::child(hero, "atk4_layer", kChest);
    for (auto [blade, degrees] : BattleParts::ring(*layer, "atk4_bullet", kBladeCount, kRingRadius)) {
        BattleParts::mark(*blade, "bullet", CollisionLayer::kHeroShot);
        engine::GameObject* picture = BattleParts::child(*blade, "img_bullet");
        picture->setLocalRotation(degrees + 90.0f);  // the crescent runs along the ring
        BattleParts::picture(*picture, art.shots.ringBlade, Order::kShot);
        ownBody(*blade);
        BattleParts::circle(*blade, kBladeRadius, true);
        auto* bullet = blade->addComponent<BulletGame>();
        bullet->bullet_index = BulletGame::Type::kRingBlade;
        bullet->bullet_us = true;
        bullet->hit_source = SkillCatalogue::attack(SkillIndex::kRing).tally;
        bullet->img_bullet = picture;
        role.sp_bullet_atk4.emplace_back(blade);
    }
    layer->setActive(false);
    role.atk4_layer = layer;
}

void HeroBuilder::aura(engine::GameObject& hero, const BattleArt& art, SpRole& role) {
    engine::GameObject* layer = BattleParts::child(hero, "atk7_layer");
    engine::GameObject* area = BattleParts::child(*layer, "sp_area");
    area->setLayer(CollisionLayer::kHeroShot);
    BattleParts::picture(*area, art.shots.auraRing, Order::kGroundMark);
    ownBody(*area);
    BattleParts::circle(*area, kAuraRadius, true);
    area->addComponent<SpAtk7>();
    layer->setActive(false);
    role.atk7_layer = layer;
    role.sp_area = area;
}

SpRole* HeroBuilder::build(engine::GameObject& world, const BattleArt& art) {
    engine::GameObject* hero = BattleParts::child(world, "sp_role");
    BattleParts::mark(*hero, "game_role", CollisionLayer::kHeroSolid);
    BattleParts::body(*hero, engine::BodyType::Dynamic, kMass, kDrag);
    BattleParts::circle(*hero, kSolidRadius, false, kSolidAt);
    auto* agent = hero->addComponent<engine::CrowdAgent2D>();
    agent->setRadius(kSolidRadius - kTouchDepth);
    agent->setOffset(kSolidAt);
    agent->setPushable(false);  // enemies barely move him
    auto* role = hero->addComponent<SpRole>();
    addLooks(*hero, art, *role);
    addSenses(*hero);
    SkillArt::buildOnHero(*hero, art, *role);
    return role;
}

}  // namespace scene
