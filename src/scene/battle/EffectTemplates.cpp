/*
 * Builds the templates for items, one-shot effects, floating numbers, the hand strike and the boss
 * marks, and leaves each root in a UI_Game field of its own. build runs five steps; each creates
 * its roots through Scene::createTemplate, dresses them with BattleParts and points the behaviours
 * at the children just made. The steps share the scene, the art and the game, but none reads a
 * field that another has set.
 */
#include "scene/battle/EffectTemplates.h"

#include <array>
#include <string>
#include <utility>

#include "battle/SpItem.h"
#include "battle/UI_Game.h"
#include "combat/BossArea1.h"
#include "combat/CollisionLayer.h"
#include "combat/Efx.h"
#include "combat/EfxDanBomb.h"
#include "combat/ShowJsHand.h"
#include "combat/SpJsHand.h"
#include "combat/SpNum.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/anim/Armature.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/BattleArt.h"
#include "scene/art/Palette.h"
#include "scene/battle/BattleParts.h"

namespace scene {

namespace {

using Order = BattleParts::Order;

constexpr float kItemRadius = 0.3f;
constexpr float kHandRadius = 0.75f;   // the palm is 1.5 wide
// The picture reaches 1.5 from its centre, so the trigger stops 0.1 short of its edge.
constexpr float kPoisonRadius = 1.4f;  // a little inside the 3-across picture's soft rim

// Canvas units of the numbers' labels.
constexpr int kNumberFont = 46;
constexpr int kBigNumberFont = 76;
// At kCanvasScale, 320 by 80 canvas units come to 3.2 by 0.8 world units.
constexpr engine::Vec2 kNumberBox{320.0f, 80.0f};
constexpr engine::Vec2 kBigNumberBox{460.0f, 120.0f};
constexpr engine::Vec2 kGlowSize{220.0f, 220.0f};

// One template serves every item type: the root carries the body, the trigger circle and SpItem,
// and each type has a picture child of its own, so the look depends on which child is active.
void addItem(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    engine::GameObject* root = scene.createTemplate("sp_item");
    BattleParts::mark(*root, "item", CollisionLayer::kItem);
    BattleParts::body(*root, engine::BodyType::Kinematic);
    BattleParts::circle(*root, kItemRadius, true);
    auto* item = root->addComponent<SpItem>();
    // Behind the item's own picture, shown only once others have merged into it.
    engine::SpriteRenderer* halo = BattleParts::picture(*root, "merged", art.items.merged, Order::kItem - 1);
    halo->gameObject().setActive(false);
    item->img_merged = &halo->gameObject();
    // A row's position here becomes its index in img_item, so the order must match the type
    // numbers SpItem uses. More rows than kTypeCount do not compile, but fewer do: the rest would
    // be filled with a null name, which must not reach the std::string that picture takes.
    const std::array<std::pair<const char*, engine::SpritePtr>, SpItem::kTypeCount> looks = {{
        {"exp1", art.items.exp1},
        {"exp10", art.items.exp10},
        {"money1", art.items.money1},
        {"money10", art.items.money10},
        {"magnet", art.items.magnet},
        {"bomb", art.items.bomb},
        {"book", art.items.book},
    }};
    for (size_t i = 0; i < looks.size(); ++i) {
        engine::SpriteRenderer* picture =
            BattleParts::picture(*root, looks[i].first, looks[i].second, Order::kItem);
        // The seven pictures share one spot and one drawing order, so just the first, exp1, starts
        // active; two active at once would lie on top of each other.
        picture->gameObject().setActive(i == 0);
        item->img_item[i] = &picture->gameObject();
    }
    game.sp_item = root;
}

// Tagged "efx" for the clean-up; the effect plays `animation` once and goes.
engine::GameObject* addEffect(engine::Scene& scene, const char* name,
                              std::shared_ptr<const engine::ArmatureData> data, int order) {
    engine::GameObject* root = scene.createTemplate(name);
    root->setTag("efx");
    auto* efx = root->addComponent<Efx>();
    efx->sp_efx = BattleParts::armature(*root, std::move(data), order);
    // The same string names the template and goes to Efx as str_efx, so renaming a template also
    // changes what Efx is given.
    efx->str_efx = name;
    return root;
}

void addEffects(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    // The birth effect lies at -3000, under the figures, which stay within 600 of 0; the death and
    // hit effects at 3000 cover them.
    game.efx_born = addEffect(scene, "efx_born", art.effects.born, Order::kGroundMark);
    game.efx_dead = addEffect(scene, "efx_dead", art.effects.dead, Order::kEffect);
    game.role_hit = addEffect(scene, "role_hit", art.effects.roleHit, Order::kEffect);

    // The blast does not come from addEffect, because it needs its own behaviour as well as a body
    // and a trigger on the hero's shot layer. The trigger takes its radius from
    // EfxDanBomb::kRadius, so the two cannot drift apart.
    engine::GameObject* bomb = scene.createTemplate("efx_dan_bomb");
    BattleParts::mark(*bomb, "efx", CollisionLayer::kHeroShot);
    auto* blast = bomb->addComponent<EfxDanBomb>();
    blast->efx_bomb = BattleParts::armature(*bomb, art.effects.danBomb, Order::kEffect);
    BattleParts::body(*bomb, engine::BodyType::Kinematic);
    BattleParts::circle(*bomb, EfxDanBomb::kRadius, true);
    game.efx_dan_bomb = bomb;
}

// The number rises from the root; its label sits on a small canvas drawn with the world.
engine::Text* addNumberLabel(engine::GameObject& root, int fontSize, engine::Vec2 box, engine::Color color) {
    engine::GameObject* canvas = BattleParts::child(root, "num_canvas");
    BattleParts::worldCanvas(*canvas, Order::kNumber);
    auto* label = BattleParts::child(*canvas, "txt_num")->addComponent<engine::Text>();
    label->fontSize = fontSize;
    label->size = box;
    label->color = color;
    // These outline values suit the plain number; addNumbers replaces both on the big one after
    // this returns.
    label->outline = Palette::ink;
    label->outlineWidth = 4.0f;
    label->raycastTarget = false;
    // Without wrapping, a long number stays on one line.
    label->wrap = false;
    return label;
}

engine::GameObject* numberRoot(engine::Scene& scene, const char* name) {
    engine::GameObject* root = scene.createTemplate(name);
    root->setTag("num");
    return root;
}

// Both kinds are an SpNum with a label on its own canvas; the big one adds a glow, a larger font
// and a heavier outline.
void addNumbers(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    engine::GameObject* plain = numberRoot(scene, "sp_game_num");
    plain->addComponent<SpNum>()->txt_num =
        addNumberLabel(*plain, kNumberFont, kNumberBox, engine::Color::white());
    game.sp_game_num = plain;

    engine::GameObject* big = numberRoot(scene, "sp_game_big_num");
    auto* num = big->addComponent<SpNum>();
    engine::Text* label = addNumberLabel(*big, kBigNumberFont, kBigNumberBox, Palette::gold);
    // The glow goes first on the canvas, so it lies behind the digits.
    engine::GameObject* canvas = label->gameObject().parent();
    auto* glow = BattleParts::child(*canvas, "img_glow")->addComponent<engine::Image>();
    glow->sprite = art.hud.numberGlow;
    glow->size = kGlowSize;
    glow->raycastTarget = false;
    // The label was made before the glow and so came first; at index 1 it leaves index 0 to the
    // glow.
    label->gameObject().setSiblingIndex(1);
    label->outline = Palette::cinnabarDark;
    label->outlineWidth = 5.0f;
    num->txt_num = label;
    game.sp_game_big_num = big;
}

// The warning marker is a picture with a behaviour and has no collider, so it touches nothing; the
// hand is a separate template with the trigger, on the enemy shot layer.
void addHands(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    engine::GameObject* marker = scene.createTemplate("show_js_hand");
    marker->setTag("js_hand");
    BattleParts::picture(*marker, art.markers.jsHandMarker, Order::kGroundMark);
    marker->addComponent<ShowJsHand>();
    game.show_js_hand = marker;

    engine::GameObject* hand = scene.createTemplate("sp_js_hand");
    BattleParts::mark(*hand, "js_hand", CollisionLayer::kEnemyShot);
    auto* strike = hand->addComponent<SpJsHand>();
    strike->sp_efx = BattleParts::armature(*hand, art.effects.hand, Order::kEffect);
    BattleParts::body(*hand, engine::BodyType::Kinematic);
    BattleParts::circle(*hand, kHandRadius, true);
    game.sp_js_hand = hand;
}

void addBossMarks(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    engine::GameObject* toward = scene.createTemplate("enemy_toward");
    toward->setTag("toward");
    // The arrow has no behaviour, so whatever shows it must also place and turn it.
    BattleParts::picture(*toward, art.markers.toward, Order::kGroundMark);
    game.enemy_toward = toward;

    engine::GameObject* poison = scene.createTemplate("boss1_layer");
    poison->setTag("efx");
    BattleParts::picture(*poison, art.markers.poisonArea, Order::kGroundMark);
    // The trigger, its body and BossArea1 sit together on a child, apart from the picture on the
    // root. As a child it follows the root's position and scale.
    engine::GameObject* area = BattleParts::child(*poison, "boss_area");
    area->setLayer(CollisionLayer::kEnemyShot);
    BattleParts::body(*area, engine::BodyType::Kinematic);
    BattleParts::circle(*area, kPoisonRadius, true);
    area->addComponent<BossArea1>();
    poison->setActive(false);  // a boss shows its own copy
    game.boss1_layer = poison;
}

}  // namespace

void EffectTemplates::build(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    addItem(scene, art, game);
    addEffects(scene, art, game);
    addNumbers(scene, art, game);
    addHands(scene, art, game);
    addBossMarks(scene, art, game);
}

}  // namespace scene
