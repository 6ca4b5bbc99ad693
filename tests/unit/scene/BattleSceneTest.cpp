/*
 * Checks how the battle is put together, and then that its bodies meet as intended. The structural
 * tests boot the app through GameHarness and read the objects, components, tags and layers behind
 * UI_Game's fields, without running a battle. The later tests start one through BattleHarness,
 * spawn copies of the templates, run physics steps and look at the outcome. Where contacts are at
 * stake, ContactLog probes go onto live objects before the steps and record the names of what
 * touched them. The layer matrix is tested alone on a bare PhysicsWorld, and the contact tests
 * rely on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/SpItem.h"
#include "battle/UI_Game.h"
#include "combat/BossArea1.h"
#include "combat/BulletGame.h"
#include "combat/BulletWide.h"
#include "combat/CollisionLayer.h"
#include "combat/Efx.h"
#include "combat/EfxDanBomb.h"
#include "combat/EnemyGame.h"
#include "combat/ShowJsHand.h"
#include "combat/SpJsHand.h"
#include "combat/SpNum.h"
#include "combat/SpRole.h"
#include "engine/anim/Armature.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CrowdAgent2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "skills/UI_LevelUp.h"
#include "unit/support/BattleHarness.h"

namespace {

using L = CollisionLayer;

// A missing armature or one without data gives false, so callers can pass an unset reference and
// get a failed expectation.
bool hasAnimation(const engine::Armature* armature, const std::string& name) {
    return armature && armature->data && armature->data->findAnimation(name) >= 0;
}

// Finds the nearest canvas, starting with the object itself, so an object that carries a canvas
// finds its own. Null means that nothing up to the top of the hierarchy is a canvas.
const engine::Canvas* canvasAbove(const engine::GameObject& o) {
    for (const engine::GameObject* p = &o; p; p = p->parent())
        if (const auto* c = p->getComponent<engine::Canvas>()) return c;
    return nullptr;
}

// A template is a pattern to copy from: it hangs outside the scene's root and is not active, so it
// takes no part in the battle itself. Null gives false.
bool isTemplate(engine::Scene& scene, const engine::GameObject* o) {
    return o && !scene.root().isAncestorOf(o) && !o->activeInHierarchy();
}

TEST(BattleScene, TheBattleIsARootWorldObjectWhoseHudLiesUnderTheScreens) {
    GameHarness boot;
    boot.boot();
    App& app = boot.app();
    UI_Game& game = *app.ui_game;
    engine::GameObject& root = game.gameObject();
    EXPECT_EQ(boot.find("ui_game"), nullptr);  // hidden with the other screens until a battle opens
    EXPECT_EQ(root.parent(), &boot.scene().root());
    EXPECT_EQ(root.name(), "ui_game");

    // The world hangs under the battle but under no canvas, which would draw it as UI.
    std::vector<const engine::GameObject*> world = {game.game_bg.get(),      game.sp_layer.get(),
                                                    game.bullet_layer.get(), game.hun_layer.get(),
                                                    game.num_layer.get(),    &game.sp_role->gameObject()};
    for (const auto& wall : game.bullet_move_wide)
        world.push_back(wall.get());
    for (const auto& point : game.add_point)
        world.push_back(point.get());
    // The list mixes single fields with the walls and spawn points, and each entry is checked for
    // null before its name or parents are read.
    for (const engine::GameObject* o : world) {
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(root.isAncestorOf(o)) << o->name();
        EXPECT_EQ(canvasAbove(*o), nullptr) << o->name();
    }
    // Spawned copies get their positions as local positions of the layers.
    for (const engine::GameObject* layer :
         {game.sp_layer.get(), game.bullet_layer.get(), game.hun_layer.get(), game.num_layer.get()}) {
        // With the layers at the origin, unturned and unscaled, local and world positions are the
        // same numbers; a layer moved by 1 would shift whatever is spawned into it by 1.
        EXPECT_EQ(layer->position(), engine::Vec3{}) << layer->name();
        EXPECT_EQ(layer->rotation(), 0.0f) << layer->name();
        EXPECT_EQ(layer->lossyScale(), (engine::Vec3{1, 1, 1})) << layer->name();
    }

    const engine::Canvas* hud = canvasAbove(game.txt_time->gameObject());
    const engine::Canvas* screens = canvasAbove(app.ui_main->gameObject());
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(screens, nullptr);
    EXPECT_FALSE(hud->worldSpace);
    EXPECT_TRUE(root.isAncestorOf(&hud->gameObject()));
    // The lower sorting order is drawn first, so the menu screens cover the battle's HUD.
    EXPECT_LT(hud->sortingOrder, screens->sortingOrder);

    // The ground object also confines the camera, through a polygon of four corners. It sits on
    // the bounds layer, which the matrix test shows to meet nothing.
    EXPECT_EQ(app.cConfiner.get(), game.game_bg.get());
    const auto* bounds = game.game_bg->getComponent<engine::PolygonCollider2D>();
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->points().size(), 4u);
    EXPECT_EQ(game.game_bg->layer(), L::kBounds);
    EXPECT_EQ(game.main_camera.get(), app.cv_camera->gameObject().getComponent<engine::Camera>());
}

TEST(BattleScene, SpawnMarkersSpanTheGroundAndTheWallsAreMarked) {
    GameHarness boot;
    boot.boot();
    UI_Game& game = *boot.app().ui_game;
    const engine::Vec3 left = game.add_point[0]->position(), corner = game.add_point[1]->position(),
                       bottom = game.add_point[2]->position();
    // Each marker is read for the side it stands on: point 0 for the left edge, point 1 for the
    // right and top, and point 2 for the bottom.
    EXPECT_LT(left.x, -10.0f);
    EXPECT_GT(corner.x, 10.0f);
    EXPECT_GT(corner.y, 5.0f);
    EXPECT_LT(bottom.y, -5.0f);
    // The edge markers must also lie between the other two along the remaining axis, so together
    // the three describe one rectangle.
    EXPECT_TRUE(bottom.x > left.x && bottom.x < corner.x);
    EXPECT_TRUE(left.y > bottom.y && left.y < corner.y);

    for (size_t i = 0; i < game.bullet_move_wide.size(); ++i) {
        const engine::GameObject& wall = *game.bullet_move_wide[i];
        EXPECT_TRUE(wall.compareTag("bullet_wide"));
        EXPECT_EQ(wall.layer(), L::kWall);
        const auto* wide = wall.getComponent<BulletWide>();
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(wide->wide_index, static_cast<int>(i));
        // The type tells which way a wall runs: 0 for the two at the sides, 1 for the top and the
        // bottom.
        EXPECT_EQ(wide->wide_type, i < 2 ? 0 : 1);  // left, right, top, bottom
        const auto* box = wall.getComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        // A trigger reports a contact without pushing back. What holds the hero and the enemies in
        // is the side layer, which the matrix pairs with their solid layers.
        EXPECT_TRUE(box->isTrigger());
    }
}

TEST(BattleScene, TheLayerMatrixHoldsExactlyThePairsSomeRuleTests) {
    engine::PhysicsWorld world;
    CollisionLayer::apply(world);
    // Each pair has to be written with the lower layer number first, because the loop looks up {a,
    // b} with a no greater than b; a pair the other way round would not be found.
    const std::set<std::pair<int, int>> meeting = {
        {L::kHeroSolid, L::kEnemySolid}, {L::kHeroSolid, L::kEnemyBody}, {L::kHeroSolid, L::kEnemyShot},
        {L::kHeroBody, L::kEnemyShot},   {L::kPickup, L::kItem},         {L::kEnemyBody, L::kHeroShot},
        {L::kHeroShot, L::kSide},        {L::kHeroShot, L::kWall},       {L::kEnemyShot, L::kSide},
        {L::kHeroSolid, L::kSide},       {L::kEnemySolid, L::kSide}};
    for (int a = L::kHeroSolid; a <= L::kBounds; ++a)
        for (int b = a; b <= L::kBounds; ++b) {
            const bool expected = meeting.count({a, b}) > 0;
            // Both orders are asked, as a rule set in one direction only would make a contact
            // depend on which body comes first.
            EXPECT_EQ(world.layersCollide(a, b), expected) << a << " with " << b;
            EXPECT_EQ(world.layersCollide(b, a), expected) << b << " with " << a;
        }
    // The camera's outline meets nothing at all, not even the default layer.
    for (int other = 0; other < 32; ++other)
        EXPECT_FALSE(world.layersCollide(L::kBounds, other)) << other;
}

// One row of the template table: what to check for every template alike, and a function for what
// is particular to its kind.
struct TemplateCase {
    const char* name;
    // A pointer to the member, not to an object, so the row only says which field to read and the
    // loop applies it to the booted game.
    engine::Ref<engine::GameObject> UI_Game::*field;
    const char* tag;
    int layer;  // -1: none asked
    std::function<void(const engine::GameObject&)> parts;
};

// A contact needs a collider and a suitable body as well as a matching layer: two kinematic bodies
// do not meet in Box2D. The ASSERTs leave only this helper when they fail, and the calling test
// goes on.
void expectTrigger(const engine::GameObject& o, engine::BodyType body) {
    const auto* collider = o.getComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr) << o.name();
    EXPECT_TRUE(collider->isTrigger()) << o.name();
    const auto* rb = o.getComponent<engine::Rigidbody2D>();
    ASSERT_NE(rb, nullptr) << o.name();
    EXPECT_EQ(rb->bodyType(), body) << o.name();
}

// The component keeps its animation as a name, so that name must both be the expected one and
// exist in the armature it refers to.
void expectEffect(const engine::GameObject& o, const char* animation) {
    const auto* efx = o.getComponent<Efx>();
    ASSERT_NE(efx, nullptr);
    EXPECT_EQ(efx->str_efx, animation);
    EXPECT_TRUE(hasAnimation(efx->sp_efx.get(), animation));
}

// The text needs a world canvas below the number itself. A canvas further up would not come along
// when the template is copied.
void expectNumber(const engine::GameObject& o) {
    const auto* num = o.getComponent<SpNum>();
    ASSERT_NE(num, nullptr);
    ASSERT_NE(num->txt_num.get(), nullptr);
    const engine::Canvas* canvas = canvasAbove(num->txt_num->gameObject());
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->worldSpace);
    EXPECT_TRUE(o.isAncestorOf(&canvas->gameObject()));
}

// Checks a foe's shot: its type number decides how it behaves, and bullet_us must be false or it
// would count as the hero's own.
void expectShot(const engine::GameObject& o, int type) {
    const auto* bullet = o.getComponent<BulletGame>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->bullet_index, type);
    EXPECT_FALSE(bullet->bullet_us);
    ASSERT_NE(bullet->img_bullet.get(), nullptr);
    EXPECT_TRUE(o.isAncestorOf(bullet->img_bullet.get()));
    // The body must be dynamic for a push to move it. At 0.02 seconds a step, 300 * 0.02 / 1 gives
    // the 6 units a second named below, while a mass of 2 would halve it.
    expectTrigger(o, engine::BodyType::Dynamic);
    // The spawner's push of 300 for one step: 6 units a second at mass 1.
    EXPECT_FLOAT_EQ(o.getComponent<engine::Rigidbody2D>()->mass(), 1.0f);
}

TEST(BattleScene, EveryTemplateCarriesTheTagLayerAndPartsItsRulesUse) {
    GameHarness boot;
    boot.boot();
    UI_Game& game = *boot.app().ui_game;
    const std::vector<TemplateCase> cases = {
        {"sp_item", &UI_Game::sp_item, "item", L::kItem,
         [](const engine::GameObject& o) {
             // Kinematic is enough for an item, since the pickup sense that meets it belongs to
             // the hero, whose body is dynamic.
             expectTrigger(o, engine::BodyType::Kinematic);
             const auto* item = o.getComponent<SpItem>();
             ASSERT_NE(item, nullptr);
             // The pictures must be the item's own children, so that each copy shows and hides its
             // own set.
             for (const auto& picture : item->img_item) {
                 ASSERT_NE(picture.get(), nullptr);
                 EXPECT_EQ(picture->parent(), &o);
             }
         }},
        {"efx_born", &UI_Game::efx_born, "efx", -1, [](const auto& o) { expectEffect(o, "efx_born"); }},
        {"efx_dead", &UI_Game::efx_dead, "efx", -1, [](const auto& o) { expectEffect(o, "efx_dead"); }},
        {"role_hit", &UI_Game::role_hit, "efx", -1, [](const auto& o) { expectEffect(o, "role_hit"); }},
        {"efx_dan_bomb", &UI_Game::efx_dan_bomb, "efx", L::kHeroShot,
         [](const engine::GameObject& o) {
             // The bomb is kinematic and still reaches foes, because an enemy's body trigger rides
             // on a dynamic body.
             expectTrigger(o, engine::BodyType::Kinematic);
             const auto* bomb = o.getComponent<EfxDanBomb>();
             ASSERT_NE(bomb, nullptr);
             EXPECT_TRUE(hasAnimation(bomb->efx_bomb.get(), "efx_dan_bomb"));
         }},
        {"sp_game_num", &UI_Game::sp_game_num, "num", -1, expectNumber},
        {"sp_game_big_num", &UI_Game::sp_game_big_num, "num", -1, expectNumber},
        {"show_js_hand", &UI_Game::show_js_hand, "js_hand", -1,
         [](const engine::GameObject& o) { EXPECT_NE(o.getComponent<ShowJsHand>(), nullptr); }},
        {"sp_js_hand", &UI_Game::sp_js_hand, "js_hand", L::kEnemyShot,
         [](const engine::GameObject& o) {
             expectTrigger(o, engine::BodyType::Kinematic);
             const auto* hand = o.getComponent<SpJsHand>();
             ASSERT_NE(hand, nullptr);
             EXPECT_TRUE(hasAnimation(hand->sp_efx.get(), "efx_hand"));
         }},
        {"enemy_toward", &UI_Game::enemy_toward, "toward", -1, [](const engine::GameObject&) {}},
        {"boss1_layer", &UI_Game::boss1_layer, "efx", -1,
         [](const engine::GameObject& o) {
             EXPECT_FALSE(o.activeSelf());  // kept hidden; a boss shows its copy
             // Here the trigger and the attack layer sit on a child, which is why the row asks no
             // layer of the template itself.
             const engine::GameObject* area = o.findChild("boss_area");
             ASSERT_NE(area, nullptr);
             EXPECT_NE(area->getComponent<BossArea1>(), nullptr);
             EXPECT_EQ(area->layer(), L::kEnemyShot);
             expectTrigger(*area, engine::BodyType::Kinematic);
         }},
        {"enemy_bullet2", &UI_Game::enemy_bullet2, "bullet", L::kEnemyShot,
         [](const auto& o) { expectShot(o, 102); }},
        {"enemy_bullet22", &UI_Game::enemy_bullet22, "bullet", L::kEnemyShot,
         [](const auto& o) { expectShot(o, 102); }},
        {"enemy_bullet32", &UI_Game::enemy_bullet32, "bullet", L::kEnemyShot,
         [](const auto& o) { expectShot(o, 102); }},
        {"enemy_bullet12", &UI_Game::enemy_bullet12, "bullet", L::kEnemyShot,
         [](const auto& o) { expectShot(o, 112); }},
        {"enemy_bullet5", &UI_Game::enemy_bullet5, "bullet", L::kEnemyShot,
         [](const auto& o) { expectShot(o, 105); }},
        {"boss_bullet2", &UI_Game::boss_bullet2, "bullet", L::kEnemyShot,
         [](const auto& o) { expectShot(o, 110); }},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reads the field this row names from the one booted game.
        const engine::GameObject* t = (game.*c.field).get();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(isTemplate(boot.scene(), t));
        EXPECT_TRUE(t->compareTag(c.tag)) << t->tag();
        // Rows with -1 make no demand, as their rules do not rest on a layer.
        if (c.layer >= 0) {
            EXPECT_EQ(t->layer(), c.layer);
        }
        c.parts(*t);
    }
}

// What enemies and bosses have in common. The root carries the solid circle that bumps into the
// hero and the rim, and a child carries the trigger that shots hit, so the two can sit on
// different layers.
void expectEnemyParts(const engine::GameObject& root, const EnemyGame& enemy) {
    EXPECT_TRUE(root.compareTag("game_enemy"));
    EXPECT_EQ(root.layer(), L::kEnemySolid);
    const auto* rb = root.getComponent<engine::Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->bodyType(), engine::BodyType::Dynamic);
    const auto* solid = root.getComponent<engine::CapsuleCollider2D>();
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->isTrigger());
    // Other enemies' feet are kept off by the crowd, on the solid circle itself.
    const auto* agent = root.getComponent<engine::CrowdAgent2D>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->pushable());
    // The radius is half the solid's width, so a solid 0.8 wide needs 0.4. If the two drifted
    // apart, the crowd would space enemies by another size than the one physics uses.
    EXPECT_FLOAT_EQ(agent->radius(), solid->size().x * 0.5f);
    EXPECT_EQ(agent->offset(), solid->offset());

    // The body trigger rides on the root's body, so its contacts reach EnemyGame.
    ASSERT_NE(enemy.en_body.get(), nullptr);
    const engine::GameObject& body = *enemy.en_body;
    EXPECT_EQ(body.parent(), &root);
    EXPECT_TRUE(body.compareTag("enemy_body"));
    EXPECT_EQ(body.layer(), L::kEnemyBody);
    EXPECT_EQ(body.getComponent<engine::Rigidbody2D>(), nullptr);
    const auto* box = body.getComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());

    for (const char* animation : {"dj", "xz", "gj"})
        EXPECT_TRUE(hasAnimation(enemy.sp_efx.get(), animation)) << animation;
    ASSERT_NE(enemy.en_canvas.get(), nullptr);
    ASSERT_NE(enemy.img_hp.get(), nullptr);
    // The health bar must hang under the enemy's own canvas, so that hiding the canvas hides the
    // bar too.
    EXPECT_TRUE(enemy.en_canvas->isAncestorOf(&enemy.img_hp->gameObject()));
    EXPECT_TRUE(enemy.en_canvas->getComponent<engine::Canvas>()->worldSpace);
}

TEST(BattleScene, EachStageFieldsAFootmanAHeavyAndOneFromAfarAndEveryCloseFighterHurtsByTouch) {
    GameHarness boot;
    boot.boot();
    UI_Game& game = *boot.app().ui_game;
    const std::set<int> walkers = {0, 3, 6, 7, 8, 9};
    const std::set<int> heavies = {1, 2};         // charger, shooter
    const std::set<int> smallStream = {2, 4, 5};  // shooter, lurker, poison trail
    for (int stage = 0; stage < 4; ++stage) {
        int elites = 0;
        for (int slot = 0; slot < 3; ++slot) {
            // Templates lie in one array, three to a stage: slot 1 of stage 2 is index 7.
            const int index = slot + 3 * stage;
            SCOPED_TRACE("sp_enemy " + std::to_string(index));
            const engine::GameObject* t = game.sp_enemy[index].get();
            ASSERT_TRUE(isTemplate(boot.scene(), t));
            const auto* enemy = t->getComponent<EnemyGame>();
            ASSERT_NE(enemy, nullptr);
            // The slot decides which kinds are allowed: walkers first, then heavies, then those of
            // the small stream.
            const std::set<int>& kinds = slot == 0 ? walkers : slot == 1 ? heavies : smallStream;
            EXPECT_TRUE(kinds.count(enemy->enemy_index)) << enemy->enemy_index;
            // Only boss_index 0 and 3 hurt by touch; a shooter's variant picks one of the four shots.
            if (enemy->enemy_index == static_cast<int>(EnemyGame::EnemyType::Enemy2)) {
                EXPECT_TRUE(enemy->boss_index >= 0 && enemy->boss_index <= 3) << enemy->boss_index;
            } else {
                EXPECT_EQ(enemy->boss_index, 0);
            }
            // Hundreds of sleeping lurkers or elites would stall a stage or flood it with levels.
            if (slot < 2) {
                EXPECT_NE(enemy->enemy_index, static_cast<int>(EnemyGame::EnemyType::Enemy4));
                EXPECT_FALSE(enemy->is_jing_ying);
            }
            elites += enemy->is_jing_ying ? 1 : 0;
            expectEnemyParts(*t, *enemy);
        }
        // The first two slots have already been refused elites, so from stage 1 on the one elite
        // has to be in the third slot.
        EXPECT_EQ(elites, stage == 0 ? 0 : 1) << "stage " << stage;
    }
}

TEST(BattleScene, EachStageHasItsBossAndOnlyTheBladeMasterCarriesBlades) {
    GameHarness boot;
    boot.boot();
    UI_Game& game = *boot.app().ui_game;
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE("sp_boss " + std::to_string(s));
        const engine::GameObject* t = game.sp_boss[s].get();
        ASSERT_TRUE(isTemplate(boot.scene(), t));
        const auto* boss = t->getComponent<EnemyGame>();
        ASSERT_NE(boss, nullptr);
        // The bosses share one enemy_index and are told apart by boss_index, which equals the
        // stage.
        EXPECT_EQ(boss->enemy_index, EnemyGame::kFirstBoss);
        EXPECT_EQ(boss->boss_index, s);
        EXPECT_FALSE(boss->is_jing_ying);
        expectEnemyParts(*t, *boss);
        // For the others the reference must be empty, not merely hidden, since its presence is
        // what marks a boss with blades.
        if (s != 3) {
            EXPECT_EQ(boss->atk_layer.get(), nullptr);
            continue;
        }
        ASSERT_NE(boss->atk_layer.get(), nullptr);
        // The blades start switched off, so a fresh copy of this boss does not hurt with them at
        // once.
        EXPECT_FALSE(boss->atk_layer->activeSelf());
        int blades = 0;
        for (const engine::GameObject* blade : boss->atk_layer->children()) {
            const auto* bullet = blade->getComponent<BulletGame>();
            ASSERT_NE(bullet, nullptr);
            EXPECT_FALSE(bullet->bullet_us);
            EXPECT_EQ(bullet->bullet_index, 110);  // hurts at every new contact, never used up
            EXPECT_EQ(blade->layer(), L::kEnemyShot);
            expectTrigger(*blade, engine::BodyType::Kinematic);
            ++blades;
        }
        // Only a lower limit is set, so the ring may gain blades without touching this test.
        EXPECT_GE(blades, 3);
    }
}

TEST(BattleScene, TheHeroCarriesHisSensesAndHiddenSkillHolders) {
    GameHarness boot;
    boot.boot();
    UI_Game& game = *boot.app().ui_game;
    ASSERT_NE(game.sp_role.get(), nullptr);
    const SpRole& hero = *game.sp_role;
    const engine::GameObject& root = hero.gameObject();
    EXPECT_TRUE(root.compareTag("game_role"));
    EXPECT_EQ(root.layer(), L::kHeroSolid);
    const auto* rb = root.getComponent<engine::Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->bodyType(), engine::BodyType::Dynamic);
    // Without this, off-centre contacts would turn the hero's body, and with it the senses and
    // skill holders hung on it.
    EXPECT_TRUE(rb->freezeRotation());

    EXPECT_TRUE(hasAnimation(hero.sp_efx.get(), "dj"));
    EXPECT_TRUE(hasAnimation(hero.sp_efx.get(), "xz"));
    EXPECT_TRUE(hasAnimation(hero.jiaxue_efx.get(), "jiaxue"));
    EXPECT_FALSE(hero.jiaxue_efx->gameObject().activeSelf());
    EXPECT_FALSE(hero.img_wudi->activeSelf());
    EXPECT_NE(hero.joysk.get(), nullptr);

    // Only direct children with a collider of their own count as senses; colliders deeper inside a
    // skill holder are not gathered.
    std::vector<const engine::GameObject*> senses;
    for (const engine::GameObject* child : root.children())
        if (child->getComponent<engine::Collider>()) senses.push_back(child);
    // Exactly one sense is expected on each of the two layers below. A second one would report the
    // same shot or item twice.
    auto onLayer = [&](int layer) {
        return std::count_if(senses.begin(), senses.end(),
                             [&](const auto* o) { return o->layer() == layer; });
    };
    EXPECT_EQ(onLayer(L::kHeroBody), 1);
    EXPECT_EQ(onLayer(L::kPickup), 1);
    for (const engine::GameObject* sense : senses) {
        EXPECT_TRUE(sense->getComponent<engine::Collider>()->isTrigger()) << sense->name();
        if (sense->layer() == L::kHeroBody) {
            EXPECT_TRUE(sense->compareTag("role_body"));
        }
    }

    for (const engine::GameObject* holder :
         {hero.fire_layer.get(), hero.atk4_layer.get(), hero.atk7_layer.get()}) {
        ASSERT_NE(holder, nullptr);
        EXPECT_FALSE(holder->activeSelf()) << holder->name();
    }
    // The exact sizes matter here, as the skills address these pieces by index.
    EXPECT_EQ(hero.sp_fire.size(), 2u);
    for (const auto& flame : hero.sp_fire)
        EXPECT_EQ(flame->layer(), L::kHeroShot);
    EXPECT_EQ(hero.sp_bullet_atk4.size(), 8u);
    for (const auto& blade : hero.sp_bullet_atk4) {
        const auto* bullet = blade->getComponent<BulletGame>();
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->bullet_index, 1);  // the one type a "side" does not end
        EXPECT_TRUE(bullet->bullet_us);
        EXPECT_EQ(blade->layer(), L::kHeroShot);
    }
    ASSERT_NE(hero.sp_area.get(), nullptr);
    EXPECT_EQ(hero.sp_area->layer(), L::kHeroShot);
    // The area must lie inside its holder, so that switching the holder off takes the area out of
    // play as well.
    EXPECT_TRUE(hero.atk7_layer->isAncestorOf(hero.sp_area.get()));
}

TEST(BattleScene, TheHudShowsItsFieldsAndHidesTheBossBarBannerAndLevelUp) {
    GameHarness boot;
    boot.boot();
    UI_Game& game = *boot.app().ui_game;
    EXPECT_NE(game.txt_get_hun.get(), nullptr);
    EXPECT_NE(game.txt_role_hp.get(), nullptr);
    EXPECT_NE(game.img_hp.get(), nullptr);
    EXPECT_NE(game.txt_time.get(), nullptr);
    // The clock's text lies inside its panel, so the two are shown and hidden together.
    EXPECT_TRUE(game.img_time->isAncestorOf(&game.txt_time->gameObject()));
    EXPECT_NE(game.txt_level.get(), nullptr);
    EXPECT_NE(game.img_exp.get(), nullptr);
    EXPECT_NE(game.skill_content.get(), nullptr);
    EXPECT_FALSE(game.img_boss_hp->activeSelf());
    // The bar lies inside the hidden object, so a single switch brings up the whole boss display.
    EXPECT_TRUE(game.img_boss_hp->isAncestorOf(&game.game_boss_hp->gameObject()));
    EXPECT_FALSE(game.img_big_bo->activeSelf());
    EXPECT_EQ(game.img_big_bo->localPosition(), (engine::Vec3{424, -586, 0}));
    ASSERT_NE(game.ui_levelup.get(), nullptr);
    EXPECT_FALSE(game.ui_levelup->gameObject().activeSelf());
}

// A probe on a live object: what touched it, by name.
class ContactLog final : public engine::BehaviourOf<ContactLog> {
public:
    // A set of names: repeated contacts with one object count once, and objects that are to be
    // told apart need different names before the step in which they touch.
    std::set<std::string> touched;
    // Triggers and solid contacts go into the same set, so a test need not know which kind a pair
    // makes.
    void onTriggerEnter(engine::Collider& other) override { touched.insert(other.gameObject().name()); }
    void onCollisionEnter(engine::Collider& other) override { touched.insert(other.gameObject().name()); }
};

// Add the probe before the step in which contact begins, because only the start of a contact is
// logged. The object owns the component, so the reference is good only while the object lives.
ContactLog& probe(engine::GameObject& o) {
    return *o.addComponent<ContactLog>();
}

// Returns the first direct child on the layer. It throws when there is none, so the test stops at
// the cause instead of going on with an empty reference.
engine::GameObject& childOnLayer(engine::GameObject& parent, int layer) {
    for (engine::GameObject* child : parent.children())
        if (child->layer() == layer) return *child;
    throw std::logic_error("no child on the layer");
}

// Real contacts in a running battle (debug: no waves), for the pairs whose bodies are easy to get
// wrong: kinematic parts meet only dynamic ones, and the matrix keeps the rest apart.
TEST(BattleScene, TemplatesMeetInABattleWhatTheirRulesNeedAndNothingElse) {
    BattleHarness battle;
    battle.startBattle(0, true);
    UI_Game& game = battle.game();
    engine::GameObject& hero = battle.hero().gameObject();
    // The hero at (8, 4) and the foe at (-6, -4) are about 16 units apart, so what is spawned on
    // one cannot touch the other within the test.
    const engine::Vec3 far{8, 4, 0};
    battle.placeHero(far);
    // Three probes on one hero, since each of his layers meets different things: the root, the
    // body and the pickup sense must not be confused.
    ContactLog& heroRoot = probe(hero);
    ContactLog& heroBody = probe(childOnLayer(hero, L::kHeroBody));
    ContactLog& pickup = probe(childOnLayer(hero, L::kPickup));

    const engine::Vec3 foeAt{-6, -4, 0};
    EnemyGame& foe = battle.spawnEnemy(0, foeAt);
    ContactLog& foeBody = probe(*foe.en_body);

    game.spawn(*game.sp_item, *game.hun_layer, far)->setName("item_on_hero");
    // Enemy shots aim 0.4 above the hero's feet.
    game.spawn(*game.enemy_bullet2, *game.bullet_layer, far + engine::Vec3{0, 0.4f, 0})
        ->setName("shot_on_hero");
    // The hand is on the shot layer, which meets the hero's solid root as well as his body; here
    // the root's log is the one that is read.
    game.spawn(*game.sp_js_hand, *game.sp_layer, far)->setName("hand_on_hero");
    game.spawn(*game.sp_item, *game.hun_layer, foeAt)->setName("item_on_foe");
    // Raised by 0.8 to the height of the foe's body, so that its absence from the log comes from
    // the layers and not from a miss.
    game.spawn(*game.enemy_bullet2, *game.bullet_layer, foeAt + engine::Vec3{0, 0.8f, 0})
        ->setName("shot_on_foe");
    game.spawn(*game.efx_dan_bomb, *game.hun_layer, foeAt)->setName("bomb_on_foe");
    // Two steps let the contacts begin while everything still stands about where it was put.
    battle.steps(2);

    EXPECT_TRUE(pickup.touched.count("item_on_hero"));
    EXPECT_TRUE(heroBody.touched.count("shot_on_hero"));
    EXPECT_TRUE(heroRoot.touched.count("hand_on_hero"));
    EXPECT_TRUE(foeBody.touched.count("bomb_on_foe"));
    // These negatives carry weight because the bomb at the same foe, and the shot and the item at
    // the hero, were seen to touch.
    EXPECT_FALSE(foeBody.touched.count("item_on_foe"));
    EXPECT_FALSE(foeBody.touched.count("shot_on_foe"));
    EXPECT_FALSE(heroBody.touched.count("item_on_hero"));
}

TEST(BattleScene, TheHeroesRingBladesStrikeFoesAndAShotEndsAtTheRim) {
    BattleHarness battle;
    battle.startBattle(0, true);
    UI_Game& game = battle.game();
    SpRole& hero = battle.hero();
    // The holder is switched on directly, so the blades can be tested without learning the skill
    // first.
    hero.atk4_layer->setActive(true);
    const engine::Vec3 bladeAt = hero.sp_bullet_atk4[0]->position();
    // Set 0.8 below the blade, because a foe's position is at its feet and its body trigger lies
    // higher.
    EnemyGame& foe = battle.spawnEnemy(0, bladeAt - engine::Vec3{0, 0.8f, 0});
    ContactLog& foeBody = probe(*foe.en_body);

    engine::GameObject* shot = game.spawn(*game.boss_bullet2, *game.bullet_layer, {0, 0, 0});
    // The velocity is set outright, so the flight does not depend on how a boss would push the
    // shot.
    shot->getComponent<engine::Rigidbody2D>()->setVelocity({40.0f, 0.0f});
    battle.steps(2);
    EXPECT_TRUE(foeBody.touched.count(hero.sp_bullet_atk4[0]->name()));

    // A Ref can still be asked after its object has been destroyed and then tests false; the plain
    // pointer would dangle.
    const engine::Ref<engine::GameObject> flying = shot;
    battle.seconds(1.0f);  // 40 units a second crosses the 20 to the rim
    EXPECT_FALSE(flying);
}

TEST(BattleScene, TheRimKeepsAHeroWalkingOutOnTheGround) {
    BattleHarness battle;
    battle.startBattle(0, true);
    battle.game().GameTime = 0;  // no boss in the way
    // Up and to the left at once, so a single walk tries two sides of the rim and the corner where
    // they meet.
    battle.scene().input().setJoystickOverride(engine::Vec2{-1.0f, 1.0f});
    battle.seconds(12.0f);  // at 6 units a second, far past the ground's corner
    battle.scene().input().setJoystickOverride(std::nullopt);
    const engine::Vec3 at = battle.hero().gameObject().position();
    // The two limits say he was held in, but a hero who never moved would satisfy them too; the
    // check after them rules that out.
    EXPECT_GT(at.x, -20.4f);
    EXPECT_LT(at.y, 11.45f);
    EXPECT_LT(at.x, -18.0f);  // it did walk all the way to the corner
}

TEST(BattleScene, ThePauseSealTakesThePressOverTheStickAndTheStickTakesTheRest) {
    BattleHarness battle;
    battle.prefs.setInt("has_agree", 1);  // no consent panel over the battle
    battle.startBattle(0);
    battle.app().ui_cover->gameObject().setActive(false);  // the menu's way in has closed it
    engine::VirtualJoystick& stick = *battle.hero().joysk;
    // The middle of the stick's area, away from the pause button, where the topmost hit must be
    // the stick itself.
    const engine::Vec2 at = engine::UiEventSystem::canvasCenterOf(stick.gameObject());
    EXPECT_EQ(engine::UiEventSystem::hitTest(battle.scene(), at), &stick.gameObject());
    // The pause screen opening shows that the press reached the button and was not swallowed by
    // the stick.
    battle.click("btnPause");
    EXPECT_TRUE(battle.isActive("ui_pause"));
}

// Each solid of an enemy is one Box2D shape: a crowd pays for about two contacts an enemy, never a
// shape-by-shape multiple of its neighbours.
TEST(BattleScene, ACrowdRoundTheHeroKeepsItsContactsFewPerEnemy) {
    BattleHarness battle;
    battle.startBattle(0, true);
    constexpr int kCrowd = 300;
    for (int i = 0; i < kCrowd; ++i) {
        // Lays the crowd out in 25 columns 1 unit apart and 12 rows 1.5 apart, using whole-number
        // division for the row. Enemy 30 is in column 5 of row 1, at (-7, -6.5); the last one,
        // 299, is at (12, 8.5).
        const float x = static_cast<float>(i % 25) - 12.0f, y = static_cast<float>(i / 25) * 1.5f - 8.0f;
        // Kinds 0, 1 and 2 in turn, so the crowd is mixed.
        battle.spawnEnemy(i % 3, {x, y, 0});
    }
    battle.seconds(3.0f);  // they close in on the hero
    // The limit is 900 for 300 enemies: one contact an enemy more than the two expected, yet far
    // below what several shapes for each solid would produce.
    EXPECT_LE(battle.scene().physics().contactCount(), static_cast<size_t>(3 * kCrowd));
}

}  // namespace
