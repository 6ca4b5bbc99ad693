/*
 * Checks that enemies and the hero stay within the arena's rim and that the camera keeps the hero
 * in sight there. Each test puts figures into a quiet battle, lets it run in steps or seconds, and
 * compares their feet with ArenaEdge. Enemies are tested by charging at the rim and by starting
 * beyond it. The hero is driven by a joystick override into every corner at several screen widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/ArenaEdge.h"
#include "core/App.h"
#include "engine/render/Camera.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kCharger = 1;  // stage 0's kind 1
constexpr float kTop = ArenaEdge::kInside.y + ArenaEdge::kInside.h;
constexpr float kFigureHalfWidth = 0.45f;  // the hero's figure round his feet, with his sword
constexpr float kFigureHeight = 1.75f;
constexpr float kHudBand = 1.8f;  // the heads-up display's bars across the top of the view

class ArenaEdgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        openQuietBattle(battle);
        App::base_hp_add = 1000000;
        App::game_del_hp = 0;
        battle.hero().wudi_state = 1;  // blows cost nothing and break no walk
    }
    UI_Game& game() { return battle.game(); }
    static Vec2 feet(const EnemyGame& e) { return e.gameObject().position().xy(); }

    BattleHarness battle;
};

// The charge's aim is fixed during the wind-up, so the hero stands above the charger until then
// and is moved away afterwards. From y 3.5, a run of ten units would end at 13.5; the rim has to
// cut it short.
TEST_F(ArenaEdgeTest, AChargersRunIntoTheRimStopsOnItAndTheChargerWalksBackIn) {
    battle.placeHero({0.0f, 7.5f, 0.0f});
    EnemyGame& charger = battle.spawnEnemy(kCharger, {0.0f, 3.5f, 0.0f});
    battle.steps(3);
    ASSERT_EQ(charger.chongji_state, EnemyGame::ChargeState::WindUp)
        << "the wind-up has begun, aimed straight up";
    battle.placeHero({-8.0f, 0.0f, 0.0f});  // out of the way of the run, which keeps its aim
    // The highest point is tracked on every step because the charger walks back in afterwards, so
    // its last position would not show how far it got. `ran` likewise remembers a state that is
    // over by the end of the loop.
    float highest = feet(charger).y;
    bool ran = false;
    for (int step = 0; step < 200; ++step) {
        battle.steps(1);
        ran = ran || charger.chongji_state == EnemyGame::ChargeState::Run;
        highest = std::max(highest, feet(charger).y);
    }
    ASSERT_TRUE(ran);
    EXPECT_LE(highest, kTop + 1e-3f) << "ten units of run would have carried it past the rim";
    EXPECT_GT(highest, kTop - 0.2f) << "it ran all the way to the rim";
    // Measured after the run, so the later comparison covers only the walk back: at least one unit
    // nearer in two seconds.
    const float start = engine::distance2D(charger.gameObject().position(), {-8.0f, 0.0f, 0.0f});
    battle.seconds(2.0f);
    EXPECT_TRUE(ArenaEdge::isInside(feet(charger)));
    EXPECT_LT(engine::distance2D(charger.gameObject().position(), {-8.0f, 0.0f, 0.0f}), start - 1.0f)
        << "and walks back to the hero";
}

TEST_F(ArenaEdgeTest, AnEnemyFoundOutsideTheRimIsPutBackOnItAndWalksIn) {
    // Points beyond the top, beyond the left side, and below at the far right.
    const Vec3 outside[] = {{0.0f, 10.5f, 0}, {-20.0f, 0.0f, 0}, {19.9f, -11.0f, 0}};
    for (const Vec3& at : outside) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        EnemyGame& e = battle.spawnEnemy(0, at);
        // A single step must be enough to bring the enemy back, before any walking could have done
        // it.
        battle.steps(1);
        EXPECT_TRUE(ArenaEdge::isInside(feet(e)));
        const Vec2 back = feet(e);
        battle.seconds(1.0f);
        EXPECT_LT(feet(e).length(), back.length()) << "towards the hero at the middle";
        // Removed so that the next case has the arena to itself.
        e.gameObject().destroy();
    }
}

// The hero's movement applies no bound: the rim stops him, and the camera shows all of him there, at
// every shape of screen; the view never runs past the ground.
TEST_F(ArenaEdgeTest, TheHeroWalkedIntoEachCornerStaysWholeOnScreenBelowTheDisplayAtEveryShape) {
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // Against a canvas height of 1080 these widths are 4:3, 16:9, 20:9 and 21:9 screens.
    for (const float width : {1440.0f, 1920.0f, 2400.0f, 2520.0f})
        for (const Vec2& stick : corners) {
            SCOPED_TRACE(std::to_string(width) + " wide, " + std::to_string(stick.x) + ", " +
                         std::to_string(stick.y));
            battle.scene().setCanvas({width, {}});
            // Each walk starts from the middle, so reaching a corner never depends on where the
            // last one ended.
            battle.placeHero({0.0f, 0.0f, 0.0f});
            battle.scene().input().setJoystickOverride(stick);
            battle.seconds(10.0f);
            const Vec2 at = battle.hero().gameObject().position().xy();
            EXPECT_TRUE(ArenaEdge::isInside(at));
            EXPECT_GT(std::fabs(at.x), ArenaEdge::kInsideHalfWidth - 0.5f) << "he reached the side";
            const engine::Camera& camera = *game().main_camera;
            const Vec2 middle = camera.gameObject().position().xy();
            const Vec2 half = camera.viewSize() * 0.5f;
            // The position is that of the feet, so the figure extends to both sides of it but only
            // upwards, and its head has to stay under the display band.
            EXPECT_GE(at.x - kFigureHalfWidth, middle.x - half.x);
            EXPECT_LE(at.x + kFigureHalfWidth, middle.x + half.x);
            EXPECT_GE(at.y, middle.y - half.y);
            EXPECT_LE(at.y + kFigureHeight, middle.y + half.y - kHudBand);
            // The visible height is the same measure for all shapes and the width follows it: at
            // 2400 wide, 2400 / 1080, or about 2.22 times the height.
            EXPECT_NEAR(half.x * 2.0f, half.y * 2.0f * width / 1080.0f, 1e-3f) << "more ground across";
            EXPECT_LE(middle.x + half.x, ArenaEdge::kGroundHalfWidth + 1e-3f);
            EXPECT_GE(middle.x - half.x, -ArenaEdge::kGroundHalfWidth - 1e-3f);
        }
    battle.scene().input().setJoystickOverride(std::nullopt);
}

}  // namespace
