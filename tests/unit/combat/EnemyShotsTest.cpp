/*
 * Checks how enemy and boss shots are launched inside a quiet battle scene. A test calls one of
 * UI_Game's spawn methods, reads the new shots back from the bullet layer by tag, and compares
 * name, place, rotation and bullet data. Flight can be judged after a physics step, because the
 * launch push becomes velocity there. The fixture empties the shared skill list, so hero skills
 * add no bullets to the ones being counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/BulletGame.h"
#include "engine/physics/Rigidbody2D.h"
#include "skills/SkillManager.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class EnemyShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        openQuietBattle(battle);
        SkillManager::Instance()->game_skill_list.clear();  // only the enemy shots fly
    }

    UI_Game& game() { return battle.game(); }
    // Gives a fresh snapshot in layer order; the tests rely on the newest shot being last, so that
    // back() is the one just fired.
    std::vector<GameObject*> shots() { return battle.tagged(*game().bullet_layer, "bullet"); }
    // The way a shot flies after the step that applies its push.
    static Vec2 heading(const GameObject& shot) {
        // Normalizing drops the speed, so the aim is checked apart from the strength of the push.
        return shot.getComponent<engine::Rigidbody2D>()->velocity().normalized();
    }
    static void expectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
    // bullet_us false puts the shot on the enemy side, and the attack must arrive exactly as
    // passed to the spawn call.
    static void expectEnemyShot(const GameObject& shot, int atk) {
        const BulletGame& bullet = *shot.getComponent<BulletGame>();
        EXPECT_FALSE(bullet.bullet_us);
        EXPECT_EQ(bullet.bullet_atk, atk);
        EXPECT_EQ(bullet.can_deal, 0);
    }

    BattleHarness battle;
};

TEST_F(EnemyShotsTest, AnAimedShotFliesFromAboveTheShooterAtTheHerosChest) {
    // The aim runs from 0.3 above the shooter to a point 0.4 above the hero's origin. From {-3,
    // -2.9} the shot starts at {-3, -2.6}, so the way to {0, 0.4} is 3 right and 3 up, which is
    // -45 degrees from straight up.
    const struct {
        Vec3 from;
        float theta;  // degrees, counter-clockwise
        Vec2 heading;
    } cases[] = {
        {{0.0f, -5.0f, 0.0f}, 0.0f, {0.0f, 1.0f}},     // from straight below: straight up
        {{-5.0f, 0.1f, 0.0f}, -90.0f, {1.0f, 0.0f}},   // from the left: to the right
        {{5.0f, 0.1f, 0.0f}, 90.0f, {-1.0f, 0.0f}},    // from the right: to the left
        {{0.0f, 5.0f, 0.0f}, -180.0f, {0.0f, -1.0f}},  // level with the hero counts as his left
        {{-3.0f, -2.9f, 0.0f}, -45.0f, {0.7071f, 0.7071f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from.x) + ", " + std::to_string(c.from.y));
        battle.placeHero({});
        // Counted anew in each round, so shots left from earlier rounds do not matter.
        const size_t before = shots().size();
        game().addBullet_enemy2(c.from, 13, 0);
        ASSERT_EQ(shots().size(), before + 1);
        GameObject& shot = *shots().back();
        EXPECT_EQ(shot.name(), game().enemy_bullet2->name());
        EXPECT_EQ(shot.position(), (Vec3{c.from.x, c.from.y + 0.3f, 0.0f}));
        EXPECT_NEAR(shot.rotation(), c.theta, 1e-3f);
        expectEnemyShot(shot, 13);
        battle.steps(1);
        expectNear(heading(shot), c.heading);
        const auto& body = *shot.getComponent<engine::Rigidbody2D>();
        // A push of 300 acts for one 0.02 s step, which gives a speed of 6 / mass.
        EXPECT_NEAR(body.velocity().length(), 300.0f * 0.02f / body.mass(), 0.5f);
        shot.destroy();
    }
}

TEST_F(EnemyShotsTest, TheShootersIndexPicksTheTemplate) {
    const struct {
        int index;
        engine::Ref<GameObject> UI_Game::*tmpl;  // null: nothing fires
    } cases[] = {{0, &UI_Game::enemy_bullet2},
                 {1, &UI_Game::enemy_bullet12},
                 {2, &UI_Game::enemy_bullet22},
                 {3, &UI_Game::enemy_bullet32},
                 {4, nullptr},
                 {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        const size_t before = shots().size();
        game().addBullet_enemy2({3.0f, 3.0f, 0.0f}, 5, c.index);
        if (!c.tmpl) {
            EXPECT_EQ(shots().size(), before);
            continue;
        }
        ASSERT_EQ(shots().size(), before + 1);
        EXPECT_EQ(shots().back()->name(), (game().*c.tmpl)->name());
    }
    // Index 2 is valid, but without its template it must fire nothing, just like an index out of
    // range.
    game().enemy_bullet22 = nullptr;
    const size_t before = shots().size();
    game().addBullet_enemy2({3.0f, 3.0f, 0.0f}, 5, 2);
    EXPECT_EQ(shots().size(), before);
}

TEST_F(EnemyShotsTest, ABerserkRingCoversTheCircleFromStraightUp) {
    game().addBullet_boss2({2.0f, 3.0f, 0.0f}, 11, 30.0f);
    // Taken before the step, this list keeps the launch order, so shot i stands at 30 * i degrees;
    // shot 3 is at 90.
    const std::vector<GameObject*> ring = shots();
    ASSERT_EQ(ring.size(), 12u);
    battle.steps(1);
    for (size_t i = 0; i < ring.size(); ++i) {
        SCOPED_TRACE("shot " + std::to_string(i));
        const float degrees = 30.0f * static_cast<float>(i);
        EXPECT_EQ(ring[i]->name(), game().boss_bullet2->name());
        EXPECT_NEAR(ring[i]->rotation(), degrees, 1e-3f);
        EXPECT_EQ(ring[i]->localScale(), (Vec3{2.0f, 2.0f, 1.0f}));
        expectEnemyShot(*ring[i], 11);
        expectNear(heading(*ring[i]), Vec2{0.0f, 1.0f}.rotated(degrees));
    }
    EXPECT_NEAR(ring[0]->getComponent<engine::Rigidbody2D>()->velocity().length(),
                350.0f * 0.02f / ring[0]->getComponent<engine::Rigidbody2D>()->mass(), 0.5f);
}

TEST_F(EnemyShotsTest, TheRingsAngleSetsItsCount) {
    // The count is 360 / angle rounded down: 100 gives 3.6 and so 3 shots, 400 gives 0.9 and so
    // none. Zero and negative angles must give an empty ring.
    const struct {
        float angle;
        size_t count;
    } cases[] = {{60.0f, 6}, {30.0f, 12}, {100.0f, 3}, {400.0f, 0}, {0.0f, 0}, {-30.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle));
        for (GameObject* shot : shots())
            shot->destroy();
        // The step lets the destroyed shots leave the layer, so that the last round's ring is not
        // counted again.
        battle.steps(1);
        game().addBullet_boss2({0.0f, 0.0f, 0.0f}, 1, c.angle);
        EXPECT_EQ(shots().size(), c.count);
        if (c.count == 0) continue;
        // Ring shots start 0.7 above the given point, against 0.3 for aimed shots and trails.
        EXPECT_EQ(shots().front()->position(), (Vec3{0.0f, 0.7f, 0.0f}));
    }
}

TEST_F(EnemyShotsTest, TrailsStayWhereTheyAreLeft) {
    const struct {
        void (UI_Game::*spawn)(Vec3, int);
        engine::Ref<GameObject> UI_Game::*tmpl;
    } cases[] = {{&UI_Game::addBullet_enemy5, &UI_Game::enemy_bullet5},
                 {&UI_Game::addBullet_enemy12, &UI_Game::enemy_bullet12}};
    for (const auto& c : cases) {
        SCOPED_TRACE((game().*c.tmpl)->name());
        (game().*c.spawn)({4.0f, -2.0f, 0.0f}, 17);
        GameObject& trail = *shots().back();
        EXPECT_EQ(trail.name(), (game().*c.tmpl)->name());
        EXPECT_EQ(trail.position(), (Vec3{4.0f, -1.7f, 0.0f}));
        EXPECT_EQ(trail.rotation(), 0.0f);
        expectEnemyShot(trail, 17);
        // Three steps would have turned a launch push into velocity, so zero afterwards means that
        // none was given.
        battle.steps(3);
        EXPECT_EQ(trail.getComponent<engine::Rigidbody2D>()->velocity(), Vec2{});
    }
}

}  // namespace
