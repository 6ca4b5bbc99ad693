/*
 * Follows two orbs that roam the screen on diagonals: SpAtk6 shoots needles at nearby enemies at
 * an interval, and SpAtk9 hurts what it touches. Both share the drift and the turning at the
 * walls, which move with the camera and so with the hero. Directions are random at the spawn, so
 * most tests place the newest orb and set its direction before stepping the battle. Volleys are
 * tested both alone, through addBullet_skill_atk6_jg, and as fired by an orb that follows its
 * owned record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/BulletGame.h"
#include "combat/BulletWide.h"
#include "core/App.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"
#include "skills/SpAtk6.h"
#include "skills/SpAtk9.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A multiple of 2.5 truncated to 2 gives 20 where the plain product would be 25, so the two cannot
// be confused.
constexpr int kAtk = 10;
constexpr float kNever = 1000.0f;  // an interval no test waits out

class RoamingOrbsTest : public ::testing::Test {
protected:
    void SetUp() override {
        openSkillTestBattle(battle);
        App::base_atk_add = kAtk;
        battle.steps(1);  // the camera, and the walls with it, settle on the hero
    }

    UI_Game& game() { return battle.game(); }

    // An owned record of attack skill `index`, as a level-up choice leaves it.
    static SkillAll& learn(int index, std::array<float, 4> values) { return teachSkill(index, values); }
    template <class Orb>
    std::vector<Orb*> orbs() {
        std::vector<Orb*> out;
        for (GameObject* o : battle.tagged(*game().bullet_layer, "bullet"))
            if (auto* orb = o->getComponent<Orb>()) out.push_back(orb);
        return out;
    }
    // Takes the newest orb of its type, so one must have been spawned before, as back() on an
    // empty list is undefined. Position and direction are overwritten, which removes the
    // randomness of the spawn.
    template <class Orb>
    Orb& orbAt(Vec3 at, float moveX, float moveY) {
        Orb& orb = *orbs<Orb>().back();
        orb.gameObject().setPosition(at);
        orb.move_x = moveX;
        orb.move_y = moveY;
        return orb;
    }
    // Orbs and needles share the layer and the tag; the BulletGame component is what marks a
    // needle.
    std::vector<GameObject*> needles() {
        std::vector<GameObject*> out;
        for (GameObject* o : battle.tagged(*game().bullet_layer, "bullet"))
            if (o->getComponent<BulletGame>()) out.push_back(o);
        return out;
    }
    // An enemy standing still that the test's hits do not kill.
    EnemyGame& still(Vec3 at, int kind = 0) {
        EnemyGame& e = battle.spawnEnemy(0, at);
        e.enemy_hp = e.enemy_max_hp = 1000000;
        e.move_speed = 0.0f;
        // Set after the spawn, as the volley filter goes by this number and the spawned look does
        // not matter here.
        e.enemy_index = kind;
        return e;
    }
    static int lost(const EnemyGame& e) { return e.enemy_max_hp - e.enemy_hp; }
    const BulletWide& wall(size_t i) { return *game().bullet_move_wide[i]->getComponent<BulletWide>(); }

    BattleHarness battle;
};

// Does not use the fixture, because the saved level has to be set between boot and the start of
// the battle, and the fixture's SetUp has already started one.
TEST(RoamingOrbsStart, TheTouchingOrbIsThereFromTheBattlesStartAtTheSavedLevelOncePerBattle) {
    for (const int saved : {0, 3}) {
        SCOPED_TRACE("skill_atk9_level " + std::to_string(saved));
        BattleHarness battle;
        battle.boot();
        App::set_skill_atk9_level(saved);
        for (int fight = 0; fight < 2; ++fight) {  // a second battle cleans the first one's orb away
            battle.startBattle(0, true);
            int count = 0;
            for (GameObject* o : battle.tagged(*battle.game().bullet_layer, "bullet")) {
                if (!o->getComponent<SpAtk9>()) continue;
                ++count;
                // The hero is at the origin and the orb appears one unit above; the slack allows
                // for the little it may have drifted.
                EXPECT_LT(engine::distance2D(o->position(), {0.0f, 1.0f, 0.0f}), 0.2f) << "over the hero";
            }
            EXPECT_EQ(count, saved > 0 ? 1 : 0);
            const SkillAll* owned = SkillManager::Instance()->getGameSkillByIndex(9);
            ASSERT_EQ(owned != nullptr, saved > 0);
            if (owned) {
                // The saved level counts from 1, with 0 for not owned, while records count from 0:
                // a saved 3 is the record of level 2.
                EXPECT_EQ(owned->sk_level, saved - 1);
            }
        }
    }
}

TEST_F(RoamingOrbsTest, EachOrbDriftsAlongADiagonalAtItsSpeedAndAllFourDiagonalsOccur) {
    SkillAll& shooting = learn(6, {1, 0, 1, kNever});
    SkillAll& touching = learn(9, {0, 0, 1, 0});
    std::set<std::pair<float, float>> diagonals;
    // Forty-eight random directions in all. If the four are equally likely, the chance of missing
    // one is about four in a million.
    for (int i = 0; i < 24; ++i) {
        game().addBullet_skill_atk6(shooting, {0.0f, 0.0f, 0.0f});
        game().addBullet_skill_atk9(touching, {0.0f, 0.0f, 0.0f});
        for (RoamingOrb* orb : {static_cast<RoamingOrb*>(orbs<SpAtk6>().back()),
                                static_cast<RoamingOrb*>(orbs<SpAtk9>().back())}) {
            // -1 stands for no wall met yet.
            EXPECT_EQ(orb->coll_wide_index, -1);
            EXPECT_EQ(std::fabs(orb->move_x), 1.0f);
            EXPECT_EQ(std::fabs(orb->move_y), 1.0f);
            diagonals.insert({orb->move_x, orb->move_y});
        }
    }
    EXPECT_EQ(diagonals.size(), 4u);

    const struct {
        RoamingOrb* orb;
        float speed;
    } cases[] = {{orbs<SpAtk6>().back(), 6.0f}, {orbs<SpAtk9>().back(), 5.0f}};
    for (const auto& c : cases) {
        c.orb->gameObject().setPosition({0.0f, 1.0f, 0.0f});
        // Read before the steps, as the expected path follows from the direction at the start.
        const float dx = c.orb->move_x, dy = c.orb->move_y;
        battle.steps(10);
        const Vec3 at = c.orb->gameObject().position();
        // Ten steps are 0.2 s, so the orbs move 1.2 and 1.0 units on each axis. The speed applies
        // per axis and not along the diagonal.
        EXPECT_NEAR(at.x, dx * c.speed * 0.2f, 1e-4f);
        EXPECT_NEAR(at.y, 1.0f + dy * c.speed * 0.2f, 1e-4f);
    }
}

// Walls 0..3 are the left, right, top and bottom screen edges, 12.44 and 7 units from the view's middle.
TEST_F(RoamingOrbsTest, AWallTurnsTheOrbToPointIntoTheScreen) {
    game().addBullet_skill_atk9(learn(9, {0, 0, 1, 0}), {0.0f, 0.0f, 0.0f});
    const struct {
        const char* edge;
        // Each start is a little over one unit short of its edge; twelve steps at speed 5 cover
        // 1.2 units, enough to reach the wall but not to meet another.
        Vec3 at;
        float moveX, moveY;
        size_t wall;
        float turnedX, turnedY;
    } cases[] = {
        {"right", {11.3f, -2.0f, 0}, 1, 1, 1, -1, 1},
        {"left", {-11.3f, 2.0f, 0}, -1, -1, 0, 1, -1},
        {"top", {3.0f, 5.9f, 0}, -1, 1, 2, -1, -1},
        {"bottom", {-3.0f, -5.9f, 0}, 1, -1, 3, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        SpAtk9& orb = orbAt<SpAtk9>(c.at, c.moveX, c.moveY);
        // The orb is reused, so the wall remembered from the case before is cleared to put it back
        // in its spawned state.
        orb.coll_wide_index = -1;
        battle.steps(12);
        EXPECT_EQ(orb.coll_wide_index, wall(c.wall).wide_index);
        // Only the direction across the wall changes: at the right edge (1, 1) becomes (-1, 1),
        // and the movement along the wall goes on.
        EXPECT_EQ(orb.move_x, c.turnedX);
        EXPECT_EQ(orb.move_y, c.turnedY);
    }
}

// The hero outruns the orb: the trailing wall sweeps over an orb already heading into the screen,
// which a plain reversal would turn out of the screen for good.
TEST_F(RoamingOrbsTest, ATrailingWallThatCatchesUpLeavesTheOrbHeadingIn) {
    game().addBullet_skill_atk9(learn(9, {0, 0, 1, 0}), {0.0f, 0.0f, 0.0f});
    SpAtk9& orb = orbAt<SpAtk9>({-11.0f, 0.0f, 0.0f}, 1, 1);
    for (int i = 1; i <= 10; ++i) {
        // The hero moves 0.5 a step against the orb's 0.1, so the left wall gains up to 0.4 a step
        // and closes the gap of 1.44 well within the ten steps.
        battle.placeHero({0.5f * static_cast<float>(i), 0.0f, 0.0f});
        battle.steps(1);
    }
    EXPECT_EQ(orb.coll_wide_index, wall(0).wide_index) << "the left wall swept over it";
    EXPECT_EQ(orb.move_x, 1.0f);
    // 2.4 s at speed 5 is 12 units, more than enough to overtake a wall that now stands still.
    battle.steps(120);  // the hero stands: the orb comes back into view
    const float viewLeft =
        game().main_camera->gameObject().position().x - game().main_camera->viewSize().x * 0.5f;
    EXPECT_GT(orb.gameObject().position().x, viewLeft);
}

TEST_F(RoamingOrbsTest, TheTouchingOrbHitsAnEnemyOnceEachTimeItTouchesForTheTruncatedMultiple) {
    game().addBullet_skill_atk9(learn(9, {0, 0, 2.5f, 0}), {0.0f, 0.0f, 0.0f});
    // Close to the diagonal from the origin, so the orb passes through the body and not just by
    // its edge.
    EnemyGame& foe = still({2.0f, 1.5f, 0.0f});
    SpAtk9& orb = orbAt<SpAtk9>({0.0f, 0.0f, 0.0f}, 1, 1);
    // Forty steps carry the orb 4 units on each axis, which is clear of the enemy, so the way back
    // counts as a new touch.
    battle.steps(40);  // through the enemy's body and out
    EXPECT_EQ(lost(foe), 2 * kAtk) << "2.5 counts as 2, and a long touch as one";
    // Turning both directions retraces the same line through the enemy.
    orb.move_x = orb.move_y = -1;
    battle.steps(40);  // back through it
    EXPECT_EQ(lost(foe), 4 * kAtk);
    EXPECT_EQ(game().tally.damage(9), 4 * kAtk);
}

TEST_F(RoamingOrbsTest, AVolleyShootsTheNearestWithinReachEachNeedleTurnedOntoItsTarget) {
    const Vec3 orb{1.0f, -1.0f, 0.0f};
    // Aimed 0.3 above the feet: distances 1.3, 2.02, 2.52, 3.2, 3.27; the last is out of reach.
    const std::vector<Vec3> foes = {{1.0f, 0.0f, 0},  {-1.0f, -1.0f, 0}, {3.5f, -1.0f, 0},
                                    {1.0f, -4.5f, 0}, {4.0f, 0.0f, 0},   {5.5f, -1.0f, 0}};
    for (const Vec3& at : foes)
        still(at);
    const struct {
        // The count is truncated too, so 3.9 shoots three. Ten is limited by the five enemies in
        // reach, and zero shoots none.
        float count;
        size_t shots;
    } cases[] = {{3.9f, 3}, {10, 5}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        SkillAll volley;
        // Slot 0 is the count and slot 2 the damage multiple, where 2.7 counts as 2.
        volley.skill_value = {c.count, 0, 2.7f, 1};
        game().addBullet_skill_atk6_jg(volley, orb);
        const std::vector<GameObject*> shot = needles();
        ASSERT_EQ(shot.size(), c.shots);
        std::vector<float> turns;
        for (GameObject* needle : shot) {
            EXPECT_EQ(needle->getComponent<BulletGame>()->bullet_atk, 2 * kAtk);
            EXPECT_TRUE(needle->getComponent<BulletGame>()->bullet_us);
            EXPECT_LT(engine::distance2D(needle->position(), orb), 1e-4f);
            // Rounded to whole degrees so that they can be compared exactly; sorting then makes
            // the order of shooting irrelevant.
            turns.push_back(std::round(needle->rotation()));
        }
        std::sort(turns.begin(), turns.end());
        // Straight up 0; the enemy to the left +x, to the right -x (about 81 and 83 degrees).
        const std::vector<float> nearest3 = {-83, 0, 81};
        if (c.shots == 3) {
            EXPECT_EQ(turns, nearest3);
        }
        // The direction of flight is compared after a step, once the needles are moving.
        battle.steps(1);
        for (GameObject* needle : needles()) {
            const Vec2 v = needle->getComponent<engine::Rigidbody2D>()->velocity();
            EXPECT_NEAR(v.length(), 8.0f, 0.05f);
            // The dot product of two unit vectors: above 0.999 the needle points within about 2.6
            // degrees of its flight.
            EXPECT_GT(v.normalized().x * needle->up().x + v.normalized().y * needle->up().y, 0.999f);
        }
        // Clears the volley so that the next case counts its own needles alone.
        for (GameObject* needle : needles())
            needle->destroy();
        battle.steps(1);
    }
}

TEST_F(RoamingOrbsTest, AVolleyTakesTheFirstKindsOnlyUnlessOpenToEveryKindAndSkipsTheDying) {
    const Vec3 orb{0.0f, 0.0f, 0.0f};
    // The six stand in a row from -1.5 to 1.5, all within reach, so kind alone decides who is
    // shot.
    for (const int kind : {0, 2, 3, 9, 10, 12})
        still({static_cast<float>(kind) * 0.25f - 1.5f, 1.0f, 0.0f}, kind);
    // Kind 1 and within reach: if the dying were not skipped, this one would raise the expected
    // counts.
    EnemyGame& dying = still({0.0f, -1.0f, 0.0f}, 1);
    dying.addHit(dying.enemy_hp, 0);  // its destruction waits for the end of the frame
    const struct {
        float everyKind;
        // A slot value of 2 behaves like 0, which shows that the slot is not a plain nonzero
        // switch.
        size_t shots;
    } cases[] = {{0, 2}, {2, 2}, {1, 6}};
    // No step runs inside the loop, so the dying enemy is still waiting for its removal in all
    // three cases.
    for (const auto& c : cases) {
        SCOPED_TRACE("skill_value[1] " + std::to_string(c.everyKind));
        SkillAll volley;
        volley.skill_value = {10, c.everyKind, 1, 1};
        game().addBullet_skill_atk6_jg(volley, orb);
        EXPECT_EQ(needles().size(), c.shots);
        for (GameObject* needle : needles())
            needle->destroy();
    }
}

// The interval is value[3] seconds whatever the attack speed, spent even when nothing is in reach;
// an upgrade reaches the orb that is already roaming, its interval starting afresh.
TEST_F(RoamingOrbsTest, TheShootingOrbFiresEveryIntervalOfItsCurrentRecord) {
    // Were the interval divided by this, as it is for other skills, the volleys below would come
    // twice as often.
    App::base_atk_speed = 2.0f;
    SkillAll& first = learn(6, {1, 0, 1, 1.0f});
    game().addBullet_skill_atk6(first, {0.0f, 0.0f, 0.0f});
    SpAtk6& orb = *orbs<SpAtk6>().back();
    EnemyGame& foe = still({20.0f, 0.0f, 0.0f});
    std::vector<int> volleys;
    auto watch = [&](int from, int to) {
        for (int step = from; step <= to; ++step) {
            // The put-back before every step undoes the drift, so the distance to the enemy stays
            // the same throughout.
            orb.gameObject().setPosition({0.0f, 0.0f, 0.0f});  // held still, the foe 2.3 off
            const size_t before = needles().size();
            battle.steps(1);
            if (needles().size() > before) volleys.push_back(step);
        }
    };
    watch(1, 60);  // nobody in reach: the first interval passes without a shot
    EXPECT_TRUE(volleys.empty());
    foe.gameObject().setPosition({2.0f, 1.0f, 0.0f});
    watch(61, 160);
    // The empty interval ended at step 51 and restarted the clock, so the next ones end at 102 and
    // 153.
    EXPECT_EQ(volleys, (std::vector<int>{102, 153})) << "float steps of 0.02 reach 1.0 at the 51st";

    volleys.clear();
    // Without this owner the old record could be gone after the upgrade, and its clock could not
    // be read below.
    const std::shared_ptr<SkillAll> old = first.shared_from_this();  // the list lets go of it
    const float stopped = old->start_time;
    SkillAll& upgrade = learn(6, {1, 0, 1, 0.5f});
    watch(161, 215);
    // The new interval of 0.5 s is 25 steps counted from step 160. Had the seven steps since the
    // last volley been carried over, the first shot would come at 178.
    EXPECT_EQ(volleys, (std::vector<int>{185, 210}));
    EXPECT_FLOAT_EQ(old->start_time, stopped) << "the old record's clock stopped with the upgrade";
    EXPECT_GT(upgrade.start_time, 0.0f);
    // The fixture has no TearDown to reset this static, so the test must reach its last line; an
    // ASSERT that failed above would return before it.
    App::base_atk_speed = 1.0f;
}

}  // namespace
