#include "scene/battle/EnemyTemplates.h"

#include <string>

#include "battle/UI_Game.h"
#include "combat/BulletGame.h"
#include "combat/CollisionLayer.h"
#include "combat/EnemyGame.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/anim/Armature.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CrowdAgent2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scene/BattleArt.h"
#include "scene/art/Palette.h"
#include "scene/battle/BattleParts.h"
#include "scene/battle/LifeBarLook.h"

namespace scene {

namespace {

using Order = BattleParts::Order;

// None: the enemy sets its velocity afresh every step, so a push from the crowd dies out at once
// anyway, and any drag would shorten the walk's exact step.
constexpr float kDrag = 0.0f;
constexpr float kEliteGrowth = 1.15f;

// Sizes of a figure standing on its origin, world units.
struct Build {
    float height;
    float footprint;  // across the solid circle at the feet
    float bodyWidth;
};
constexpr Build kFootman{1.6f, 0.6f, 0.8f};
constexpr Build kBoss{3.0f, 1.2f, 1.6f};

constexpr engine::Vec2 kBarSize{124.0f, 20.0f};  // canvas units
constexpr float kBarInset = 4.0f;
constexpr float kBarGap = 0.2f;  // above the head

constexpr int kBossBlades = 4;
constexpr float kBladeRing = 2.0f;
constexpr float kBladeRadius = 0.45f;
constexpr float kBladeLook = 1.8f;  // the sword picture grown into a boss's blade
constexpr engine::Vec2 kBladeHolder{0.0f, 1.3f};
constexpr engine::Color kBladeTint{1.0f, 0.72f, 0.66f, 1.0f};  // blood on the steel

Build scaled(Build b, float s) {
    return {b.height * s, b.footprint * s, b.bodyWidth * s};
}

void addBody(engine::GameObject& root, Build size, EnemyGame& enemy) {
    BattleParts::mark(root, "game_enemy", CollisionLayer::kEnemySolid);
    BattleParts::body(root, engine::BodyType::Dynamic, 1.0f, kDrag);
    // Only the feet meet on the slanted ground, so figures overlap as they would in depth; a capsule
    // no longer than it is wide is a single circle. The world moves enemies itself (their layer's
    // bodies leave Box2D): the feet touch the hero and the rim on the grid, and the crowd keeps the
    // same circles apart, off the hero and inside the rim, where a jammed crowd costs a few pair tests
    // an enemy instead of Box2D's contacts and islands.
    const engine::Vec2 feet{0.0f, size.footprint * 0.5f};
    auto* solid = root.addComponent<engine::CapsuleCollider2D>();
    solid->setSize({size.footprint, size.footprint});
    solid->setOffset(feet);
    auto* agent = root.addComponent<engine::CrowdAgent2D>();
    agent->setRadius(size.footprint * 0.5f);
    agent->setOffset(feet);

    engine::GameObject* body = BattleParts::child(root, "en_body");
    BattleParts::mark(*body, "enemy_body", CollisionLayer::kEnemyBody);
    BattleParts::box(*body, {size.bodyWidth, size.height}, true, {0.0f, size.height * 0.5f});
    enemy.en_body = body;
}

void addLifeBar(engine::GameObject& root, float height, EnemyGame& enemy) {
    engine::GameObject* canvas = BattleParts::child(root, "en_canvas", {0.0f, height + kBarGap});
    BattleParts::worldCanvas(*canvas, Order::kLifeBar);
    auto* back = BattleParts::child(*canvas, "hp_back")->addComponent<engine::Image>();
    back->size = kBarSize;
    back->color = Palette::ink.withAlpha(0.8f);
    back->raycastTarget = false;
    auto* fill = BattleParts::child(*canvas, "img_hp")->addComponent<engine::Image>();
    fill->size = {kBarSize.x - 2.0f * kBarInset, kBarSize.y - 2.0f * kBarInset};
    fill->color = Palette::cinnabarLight;
    fill->raycastTarget = false;
    auto* look = canvas->addComponent<LifeBarLook>();
    look->fill = fill;
    look->group = canvas->addComponent<engine::CanvasGroup>();
    enemy.en_canvas = canvas;
    enemy.img_hp = fill;
}

void addFigure(engine::GameObject& root, std::shared_ptr<const engine::ArmatureData> data, EnemyGame& enemy) {
    engine::GameObject* figure = BattleParts::child(root, "sp_efx");
    enemy.sp_efx = BattleParts::armature(*figure, std::move(data), Order::kFigure);
    enemy.sp_efx->play("dj");
    BattleParts::sortByFeet(*enemy.sp_efx);
}

engine::GameObject* makeEnemy(engine::Scene& scene, std::string name, const EnemyTemplates::Kind& kind,
                              Build size, std::shared_ptr<const engine::ArmatureData> look) {
    engine::GameObject* root = scene.createTemplate(std::move(name));
    auto* enemy = root->addComponent<EnemyGame>();
    enemy->enemy_index = kind.enemy_index;
    enemy->boss_index = kind.boss_index;
    enemy->is_jing_ying = kind.is_jing_ying;
    addBody(*root, size, *enemy);
    addFigure(*root, std::move(look), *enemy);
    addLifeBar(*root, size.height, *enemy);
    return root;
}

// Hidden until the boss spins them; each blade has a body of its own so that its contacts reach its
// own projectile behaviour rather than the boss.
void addBlades(engine::GameObject& boss, const BattleArt& art, EnemyGame& enemy) {
    engine::GameObject* layer = BattleParts::child(boss, "atk_layer", kBladeHolder);
    for (auto [blade, degrees] : BattleParts::ring(*layer, "atk_bullet", kBossBlades, kBladeRing)) {
        blade->setLocalRotation(degrees);
        BattleParts::mark(*blade, "bullet", CollisionLayer::kEnemyShot);
        engine::GameObject* picture = BattleParts::child(*blade, "img_bullet");
        picture->setLocalScale({kBladeLook, kBladeLook, 1.0f});
        picture->setLocalRotation(90.0f);  // the blade lies across the ring, edge leading
        BattleParts::picture(*picture, art.shots.swordFly, Order::kShot)->color = kBladeTint;
        BattleParts::body(*blade, engine::BodyType::Kinematic);
        BattleParts::circle(*blade, kBladeRadius, true);
        auto* bullet = blade->addComponent<BulletGame>();
        bullet->bullet_index = BulletGame::Type::kRingShot;
        bullet->bullet_us = false;
        bullet->img_bullet = picture;
    }
    layer->setActive(false);
    enemy.atk_layer = layer;
}

}  // namespace

void EnemyTemplates::build(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    for (size_t i = 0; i < game.sp_enemy.size(); ++i) {
        const Kind& kind = kKinds[i];
        const Build size = kind.is_jing_ying ? scaled(kFootman, kEliteGrowth) : kFootman;
        const auto& look = kind.is_jing_ying ? art.foes.elites[i] : art.foes.enemies[i];
        game.sp_enemy[i] = makeEnemy(scene, "sp_enemy" + std::to_string(i), kind, size, look);
    }
    for (size_t s = 0; s < game.sp_boss.size(); ++s) {
        const Kind kind{EnemyGame::kFirstBoss, static_cast<int>(s), false};
        engine::GameObject* boss =
            makeEnemy(scene, "sp_boss" + std::to_string(s), kind, kBoss, art.foes.bosses[s]);
        if (s == 3) addBlades(*boss, art, *boss->getComponent<EnemyGame>());
        game.sp_boss[s] = boss;
    }
}

}  // namespace scene
