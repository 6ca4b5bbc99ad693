/*
 * Runs enemies of several kinds through a simulated battle and checks their stats, movement,
 * attack patterns, damage and death. Most tests call open() for a battle with a silent, unharmed
 * hero, spawn an enemy, advance the world in steps of 0.02 s and read the enemy's state or count
 * tagged objects in the battle's layers. To reach a kind the stage does not offer, a test
 * overwrites enemy_index and calls init() again. Damage to the hero is read from the static
 * App::game_del_hp. Step counts sit just before and just after a deadline, so changing a duration
 * moves them too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/BossArea1.h"
#include "combat/BulletGame.h"
#include "combat/ShowJsHand.h"
#include "core/App.h"
#include "engine/anim/Armature.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scene/battle/LifeBarLook.h"
#include "unit/support/BattleHarness.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using Act = EnemyGame::Act;
using AttackState = EnemyGame::AttackState;
using BaozouState = EnemyGame::BaozouState;
using BladeState = EnemyGame::BladeState;
using ChargeState = EnemyGame::ChargeState;
using EnemyType = EnemyGame::EnemyType;

// One quiet minute (no stream, no big wave) at 1.5 times the base stats, so that every product truncates.
const char* const kBattleTable =
    "field,m1\r\n字段,第1分钟\r\nadd_num0,x\r\nadd_num1,0\r\nhp_bs,1.5\r\natk_bs,1.5\r\n"
    "add_time0,x\r\nadd_time1,x\r\nbig_bo_num,x";
// Rows 0..2 the stage's three kinds, row 3 its boss.
const char* const kEnemyTable =
    "name,hp,atk,speed_min,speed_max\r\n敌人,生命,攻击,最低速度,最高速度\r\n"
    "a,33,7,2,2\r\nb,40,9,2,2\r\nc,50,11,1,3\r\nboss,2001,13,1,1";

// Spawn indices: the stage's slot 0..2 (its template is slot + 3 x stage), 50 + pattern for the bosses.
constexpr int kWalker = 0;   // stage 0
// Kinds depend on the stage as well as the slot: index 2 is a shooter, a lurker or a trail layer
// in stages 0, 1 and 2, so a test must open the stage its constant names.
constexpr int kCharger = 1;  // stage 0
constexpr int kShooter = 2;  // stage 0, shot 0
constexpr int kLurker = 2;   // stage 1
constexpr int kTrail = 2;    // stage 2, kind 5
constexpr int kBoss = 50;

// The four table numbers share the same two texts, so the expected stats do not depend on which of
// the four a stage reads.
GameHarness::Options quietTables() {
    GameHarness::Options options;
    for (const char* table : {"0", "3", "6", "9"}) {
        options.tables[std::string("battle") + table + ".csv"] = kBattleTable;
        options.tables[std::string("enemy") + table + ".csv"] = kEnemyTable;
    }
    return options;
}

// Tests refer to enemies by plain reference. After a destroy() or a killing hit followed by a step
// the object is gone, so such a reference must not be used again; tests that look past that point
// hold an engine::Ref.
class EnemyGameTest : public ::testing::Test {
protected:
    // The clock never calls the boss, the hero stands still with its skills silent and takes no harm
    // unless a test wants it to.
    void open(int stage = 0, bool debug = true) {
        // startBattle comes first, since the clock, the hero and its protection are set on the
        // battle it has opened.
        battle.startBattle(stage, debug);
        battle.game().GameTime = 0;
        battle.hero().setEnabled(false);
        battle.hero().wudi_state = 1;
    }
    EnemyGame& spawn(int index, Vec3 pos) { return battle.spawnEnemy(index, pos); }
    // Lets the hero be hurt, each of this enemy's blows costing exactly 5 life.
    void hurtable(EnemyGame& enemy) {
        // Call this after spawning, because init() sets enemy_atk from the tables and would
        // overwrite the value. A blow costs attack minus defence, so defence + 5 leaves exactly 5
        // whatever the defence is.
        battle.hero().wudi_state = 0;
        enemy.enemy_atk = App::base_def_add + 5;
    }
    // Turns lost life into a number of blows, which is right only while the attackers were
    // prepared by hurtable(): 10 life lost means 2 blows. The total is static and keeps growing
    // until a test resets it.
    int heroHits() const { return App::game_del_hp / 5; }

    UI_Game& game() { return battle.game(); }
    static Vec3 at(const EnemyGame& e) { return e.gameObject().position(); }
    // The collider on the enemy's own object is its feet, which keep it apart from others; body()
    // returns the separate one on en_body. Tests check both, because they are switched
    // independently: a charging enemy loses its feet.
    static engine::Collider* solid(const EnemyGame& e) {
        return e.gameObject().getComponent<engine::Collider>();
    }
    static engine::Collider* body(const EnemyGame& e) { return e.en_body->getComponent<engine::Collider>(); }
    size_t shots() { return battle.count(*game().bullet_layer, "bullet"); }
    size_t numbers() { return battle.count(*game().num_layer, "num"); }
    // Shots still close to the spot they were made at: left there, or made this step.
    size_t shotsNear(Vec3 from) {
        // Counting by place separates a fresh volley or a trail left behind from older shots that
        // have flown further than 0.5 away.
        size_t n = 0;
        for (GameObject* shot : battle.tagged(*game().bullet_layer, "bullet"))
            if (engine::distance2D(shot->position(), from) < 0.5f) ++n;
        return n;
    }

    BattleHarness battle{quietTables()};
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Speed is a range because it is drawn between the row's minimum and maximum; equal bounds pin it
// to one value. Unlike life and attack, it is not multiplied by the minute's factor.
struct StatCase {
    int index;
    bool debug;
    int hp;
    int atk;
    float speedMin;
    float speedMax;
};

TEST(EnemyGameInit, StatsAreTheRowTimesTheMinuteTruncatedAndDebugBossesHave1000Life) {
    const StatCase cases[] = {
        {kWalker, true, 49, 10, 2, 2},   // 33 x 1.5 = 49.5, 7 x 1.5 = 10.5
        {kShooter, true, 75, 16, 1, 3},  // speed drawn in [1, 3]
        {kBoss, true, 1000, 19, 1, 1},   // debug: the boss's 3001 becomes 1000
        {kBoss, false, 3001, 19, 1, 1},  // 2001 x 1.5 = 3001.5
        {kBoss + 1, false, 3001, 19, 1, 1},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " debug " << c.debug);
        // A new battle for each case, because the debug flag is given when the battle starts and
        // decides the boss's life at spawn. For the shooter, 50 x 1.5 = 75 and 11 x 1.5 = 16.5,
        // cut to 16.
        BattleHarness battle{quietTables()};
        battle.startBattle(0, c.debug);
        battle.game().GameTime = 0;
        EnemyGame& e = battle.spawnEnemy(c.index, {6, 0});
        EXPECT_EQ(e.enemy_hp, c.hp);
        EXPECT_EQ(e.enemy_max_hp, c.hp);
        EXPECT_EQ(e.enemy_atk, c.atk);
        EXPECT_GE(e.move_speed, c.speedMin);
        EXPECT_LE(e.move_speed, c.speedMax);
    }
}

// Whatever its kind, a new enemy is free, idle, white and targetable, on its own bar or the battle's.
TEST(EnemyGameInit, EveryKindStartsFreeIdleAndWhiteOnItsOwnBarOrTheBattles) {
    // No step is run after the spawn, so the checks see what initialization left, before the first
    // update can start an attack or a walk.
    for (int index : {kWalker, kCharger, kShooter, kBoss, kBoss + 1, kBoss + 2, kBoss + 3}) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        BattleHarness battle{quietTables()};
        battle.startBattle(0, true);
        battle.game().GameTime = 0;
        EnemyGame& e = battle.spawnEnemy(index, {6, 0});
        EXPECT_TRUE(e.can_be_attack);
        EXPECT_EQ(e.in_attack, AttackState::Free);
        EXPECT_EQ(e.chongji_state, ChargeState::None);
        EXPECT_EQ(e.baozou_state, BaozouState::Calm);
        EXPECT_EQ(e.atk3_state, BladeState::Still);
        EXPECT_EQ(e.act_index, Act::Idle);
        EXPECT_EQ(e.sp_efx->currentAnimation(), "dj");
        EXPECT_EQ(e.bullet_flash_index, -1);
        EXPECT_EQ(e.sp_efx->color, engine::Color::white());
        // Exactly one of the two bars shows: an ordinary enemy has its own canvas, while a boss
        // hides it and uses the battle's shared bar.
        EXPECT_EQ(e.en_canvas->activeSelf(), !e.isBoss());
        EXPECT_EQ(battle.game().img_boss_hp->activeSelf(), e.isBoss());
        if (!e.isBoss()) {
            EXPECT_FLOAT_EQ(e.img_hp->fillAmount, 1.0f);
        }
    }
}

TEST_F(EnemyGameTest, InitMakesTheKindsOwnParts) {
    open();
    EnemyGame& charger = spawn(kCharger, {6, 0});
    ASSERT_TRUE(charger.en_toawrd);
    // The indicator hangs in the battle's layer and not under the enemy, so destroying the enemy's
    // object directly does not remove it. Tests that do so must destroy it as well; the same goes
    // for an area boss's boss1_layer.
    EXPECT_EQ(charger.en_toawrd->parent(), game().hun_layer.get());
    EXPECT_FALSE(charger.en_toawrd->activeSelf());
    EXPECT_TRUE(charger.en_toawrd->compareTag("toward"));

    EnemyGame& area = spawn(kBoss + 1, {-8, 0});
    ASSERT_TRUE(area.boss1_layer);
    EXPECT_EQ(area.boss1_layer->parent(), game().hun_layer.get());
    EXPECT_TRUE(area.boss1_layer->activeSelf());
    expectNear(area.boss1_layer->position(), {-8, 0}, 1e-4f);
    EXPECT_EQ(area.boss1_layer->findChild("boss_area")->getComponent<BossArea1>()->target_enemy.get(), &area);

    EnemyGame& blades = spawn(kBoss + 3, {8, 6});
    ASSERT_TRUE(blades.atk_layer);
    EXPECT_FALSE(blades.atk_layer->activeSelf());
    std::vector<BulletGame*> parts;
    // The blades are inactive at this point, yet their parts must already carry the boss's attack.
    // The ASSERT below keeps the loop from passing on an empty list.
    blades.atk_layer->getComponentsInChildren(parts);
    ASSERT_FALSE(parts.empty());
    for (BulletGame* part : parts)
        EXPECT_EQ(part->bullet_atk, blades.enemy_atk);

    EXPECT_FALSE(charger.boss1_layer);
    EXPECT_FALSE(area.en_toawrd);
}

TEST_F(EnemyGameTest, KindsFromTwelveOnTurnTheirShownProjectilePartsAgainstTheHero) {
    open();
    EnemyGame& e = spawn(kWalker, {6, 0});
    // Gives each part the opposite of the values init() should leave, so a field that init()
    // skipped would show up in the checks.
    auto part = [&](const char* name, bool shown) {
        GameObject* o = e.gameObject().addChild(name);
        auto* shot = o->addComponent<BulletGame>();
        shot->bullet_us = true;
        shot->can_deal = 1;
        shot->can_through = 1;
        shot->counter_bullet = 2.0f;
        o->setActive(shown);
        return shot;
    };
    BulletGame* worn = part("worn", true);
    BulletGame* hidden = part("hidden", false);
    // The kind is changed before init() runs a second time, because that call decides by
    // enemy_index which parts to set up. The hidden part keeps its old values: only active
    // children are converted.
    e.enemy_index = static_cast<int>(EnemyType::Boss2);
    e.init();

    EXPECT_FALSE(worn->bullet_us);
    EXPECT_EQ(worn->can_deal, 0);
    EXPECT_EQ(worn->can_through, 0);
    EXPECT_FLOAT_EQ(worn->counter_bullet, 0.0f);
    EXPECT_EQ(worn->bullet_atk, e.enemy_atk);
    EXPECT_TRUE(hidden->bullet_us);
    EXPECT_EQ(hidden->bullet_atk, 0);
}

TEST_F(EnemyGameTest, WalkersHeadForTheHeroAtTheirSpeedFacingItAndAtHalfSpeedInTheAura) {
    open();
    EnemyGame& right = spawn(kWalker, {6, 0});
    EnemyGame& diagonal = spawn(kWalker, {-3, 4});
    EnemyGame& slowed = spawn(kWalker, {0, -8});
    // A hit of 0 takes no life but still sets the aura mark, so the slowing is tested alone.
    slowed.addHit_area(0);
    battle.steps(20);  // 0.4 s at 2 units/s, inside the aura's 0.5 s
    // At 2 units/s for 0.4 s the way is 0.8, from 6 to 5.2. The diagonal one is 5 away in
    // direction (0.6, -0.8), which gives 0.48 and -0.64; the slowed one covers 0.4.
    expectNear(at(right), {5.2f, 0}, 0.02f);
    expectNear(at(diagonal), {-3 + 0.48f, 4 - 0.64f}, 0.02f);
    expectNear(at(slowed), {0, -8 + 0.4f}, 0.02f);
    EXPECT_FALSE(right.sp_efx->flipX);  // the hero is to its left
    EXPECT_TRUE(diagonal.sp_efx->flipX);
    EXPECT_EQ(right.act_index, Act::Walk);
    EXPECT_EQ(right.sp_efx->currentAnimation(), "xz");

    // Brings the total to 30 steps, or 0.6 s, just past the end of the mark.
    battle.steps(10);  // the mark ends at 0.5 s
    EXPECT_FALSE(slowed.is_area);
    EXPECT_FLOAT_EQ(slowed.area_time, 0.0f);
}

// The walk is a velocity the world step carries out, so an unhindered step is exact and a stand is still.
TEST_F(EnemyGameTest, AWalkerMovesExactlyItsSpeedTimesTheStepAndStandsStillOnceTheBattleIsDecided) {
    open();
    EnemyGame& e = spawn(kWalker, {3, 4});
    auto* rb = e.gameObject().getComponent<engine::Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    battle.steps(1);
    expectNear(at(e), {3 - 0.024f, 4 - 0.032f}, 1e-5f);  // 2 units/s towards the hero for 0.02 s
    EXPECT_NEAR(rb->velocity().x, -1.2f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, -1.6f, 1e-5f);

    game().game_is_win = UI_Game::WinType::Win;
    const Vec3 stand = at(e);
    battle.steps(1);
    // Checks the velocity itself as well as the place: a value left from the last walking step
    // would carry the body on in later world steps.
    EXPECT_EQ(rb->velocity(), engine::Vec2{});
    expectNear(at(e), stand, 1e-6f);
}

// Pressing on the hero from all sides, a crowd packs foot to foot instead of piling into one spot.
TEST_F(EnemyGameTest, ACrowdClosingOnTheHeroKeepsItsFeetApart) {
    open();
    std::vector<EnemyGame*> crowd;
    constexpr int kCount = 60;
    for (int i = 0; i < kCount; ++i) {
        const float angle = 2.0f * engine::kPi * static_cast<float>(i) / kCount;
        // Radii 3, 4 and 5 alternate, so no two start overlapping: neighbours on the inner ring
        // are 18 degrees apart, about 0.94. Any overlap found later comes from the crowding.
        const float r = 3.0f + static_cast<float>(i % 3);
        crowd.push_back(&spawn(kWalker, {r * std::cos(angle), r * std::sin(angle)}));
    }
    // Five seconds at 2 units/s is 10 units of walking, twice the outermost distance, so the whole
    // crowd has had time to press on the hero.
    battle.seconds(5.0f);
    float closest = 1e9f;
    for (size_t i = 0; i < crowd.size(); ++i)
        for (size_t j = i + 1; j < crowd.size(); ++j)
            closest = std::min(closest, engine::distance2D(at(*crowd[i]), at(*crowd[j])));
    // The limit is 0.1 below the width of the feet, leaving room for the slight overlap of bodies
    // pushed together.
    EXPECT_GT(closest, 0.5f);  // feet are 0.6 across
}

// Codes without a class of their own only walk: never an attack pose, a shot, a charge or a sleep,
// even with the hero close enough for any kind's attack. Variant 1 keeps the touch out of it.
TEST_F(EnemyGameTest, TheWalkingKindsAndUnknownCodesOnlyWalk) {
    struct Case {
        EnemyType kind;
        int boss_index;
    };
    const Case cases[] = {
        {EnemyType::Enemy0, 1}, {EnemyType::Enemy3, 1}, {EnemyType::E6, 1},    {EnemyType::E7, 1},
        {EnemyType::E8, 1},     {EnemyType::E9, 1},     {EnemyType::Boss0, 4},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(c.kind) << " variant " << c.boss_index);
        EnemyGame& e = spawn(kWalker, {2.5f, 0});
        e.enemy_index = static_cast<int>(c.kind);
        e.boss_index = c.boss_index;
        // Both codes must be in place before init() runs again for the new kind.
        e.init();
        bool stayedFree = true;
        for (int step = 0; step < 300; ++step) {  // 6 s: past every kind's interval
            battle.steps(1);
            // Collected over all steps, because an attack that began and ended within the 6 s
            // would not show in the final state.
            stayedFree = stayedFree && e.in_attack == AttackState::Free;
        }
        EXPECT_TRUE(stayedFree);
        EXPECT_TRUE(e.can_be_attack);
        EXPECT_EQ(e.act_index, Act::Walk);
        EXPECT_LT(engine::distance2D(at(e), {}), 2.0f);
        EXPECT_EQ(shots(), 0u);
        EXPECT_TRUE(battle.tagged(*game().hun_layer, "js_hand").empty());
        EXPECT_FALSE(e.en_toawrd);
        // Cleared away, with one step for the removal to happen, so that the next case meets an
        // empty field.
        e.gameObject().destroy();
        battle.steps(1);
    }
}

TEST_F(EnemyGameTest, AChargerWithinFiveStandsTwoSecondsAimingAtTheHeroAndCanBeHitMeanwhile) {
    open();
    // Four units is inside the charging range of 5, so the wind-up starts on the very first step.
    EnemyGame& c = spawn(kCharger, {4, 0});
    battle.steps(1);
    EXPECT_EQ(c.in_attack, AttackState::Charge);
    EXPECT_EQ(c.chongji_state, ChargeState::WindUp);
    GameObject& toward = *c.en_toawrd;
    EXPECT_TRUE(toward.activeSelf());
    expectNear(toward.position(), {4, 0}, 1e-4f);
    EXPECT_NEAR(toward.up().x, -1.0f, 1e-4f);  // pointing at the hero
    EXPECT_NEAR(toward.up().y, 0.0f, 1e-4f);

    c.addHit(5, 0);
    // Life is 40 x 1.5 = 60, so the hit of 5 leaves 55: the wind-up gives no protection, unlike
    // the run that follows.
    EXPECT_EQ(c.enemy_hp, 55);
    battle.seconds(1.9f);
    EXPECT_EQ(c.chongji_state, ChargeState::WindUp);
    expectNear(at(c), {4, 0}, 1e-3f);
}

TEST_F(EnemyGameTest, AChargersRunGoesTenUnitsTheOldWayInASecondUntouchableWithItsFeetOff) {
    open();
    EnemyGame& c = spawn(kCharger, {4, 0});
    battle.seconds(2.1f);
    ASSERT_EQ(c.chongji_state, ChargeState::Run);
    EXPECT_FALSE(c.en_toawrd->activeSelf());
    EXPECT_FALSE(solid(c)->enabled());
    EXPECT_EQ(c.sp_efx->currentAnimation(), "gj");

    // At (0, 8) the hero is also out of charging range of the run's end at (-6, 0), 10 units away,
    // so no second wind-up hides the return to the free state.
    battle.placeHero({0, 8});  // the run ignores where the hero went
    const size_t shown = numbers();
    c.addHit(500, 1);
    EXPECT_EQ(c.enemy_hp, c.enemy_max_hp);
    EXPECT_EQ(numbers(), shown);

    battle.seconds(1.1f);
    EXPECT_EQ(c.chongji_state, ChargeState::None);
    EXPECT_EQ(c.in_attack, AttackState::Free);
    EXPECT_TRUE(solid(c)->enabled());
    // The run goes from x = 4 to -6. It ends near 3 s and the test reads at 3.2 s, so up to 0.4 of
    // ordinary walking follows, about 0.24 across and 0.32 up, which the tolerance covers.
    expectNear(at(c), {-6, 0}, 0.35f);
}

TEST_F(EnemyGameTest, ChargeIndicatorTurnsTowardsTheHeroOnEitherSide) {
    open();
    const Vec3 starts[] = {{-3, -3}, {3, -3}, {0, 4}, {-4, 0}};
    for (Vec3 start : starts) {
        EnemyGame& c = spawn(kCharger, start);
        battle.steps(1);
        // With the hero at the origin, the way to it is the negated start. The four starts lie
        // within 5 units and cover both sides, straight above included, where the sprite stays
        // unflipped.
        const engine::Vec2 toHero = (-start.xy()).normalized();
        EXPECT_NEAR(c.en_toawrd->up().x, toHero.x, 1e-3f) << start.x << "," << start.y;
        EXPECT_NEAR(c.en_toawrd->up().y, toHero.y, 1e-3f) << start.x << "," << start.y;
        EXPECT_EQ(c.sp_efx->flipX, start.x < 0);
        c.gameObject().destroy();
        // The indicator lives in another layer, so it needs its own destroy() here.
        c.en_toawrd->destroy();
        battle.steps(1);
    }
}

TEST_F(EnemyGameTest, ChargerRunningThroughTheHeroStrikesItOnce) {
    open();
    EnemyGame& c = spawn(kCharger, {4, 0});
    hurtable(c);
    battle.seconds(2.0f);
    // The wind-up alone must not hurt. The run then passes through the origin, and staying in
    // contact over several steps still counts as one blow.
    EXPECT_EQ(heroHits(), 0);
    battle.seconds(1.1f);
    EXPECT_EQ(heroHits(), 1);
    EXPECT_LT(at(c).x, -4.0f);
}

TEST_F(EnemyGameTest, ShooterFiresWithinFiveThenStandsTwoSeconds) {
    open();
    EnemyGame& outOfRange = spawn(kShooter, {-5.5f, 0});
    EnemyGame& s = spawn(kShooter, {4, 0});
    battle.steps(1);
    EXPECT_EQ(s.in_attack, AttackState::Pause);
    // Counted right after the first step, while the other shooter is still half a unit out of
    // range; later on both may fire.
    EXPECT_EQ(shots(), 1u);
    EXPECT_FALSE(s.sp_efx->flipX);
    EXPECT_EQ(outOfRange.in_attack, AttackState::Free);  // walks in instead
    const Vec3 stand = at(s);

    int secondAt = 0;
    for (int step = 2; step <= 110 && secondAt == 0; ++step) {
        const AttackState before = s.in_attack;
        battle.steps(1);
        // Looks for the change into the pause, which marks a new shot. The first came at step 1
        // and 2 s are 100 steps, so the next is due around step 101. If none comes, secondAt stays
        // 0 and the lower bound fails.
        if (before != AttackState::Pause && s.in_attack == AttackState::Pause) secondAt = step;
        if (before == AttackState::Pause) expectNear(at(s), stand, 1e-3f);
    }
    EXPECT_GE(secondAt, 100);
    EXPECT_LE(secondAt, 103);
}

struct LurkCase {
    int stage;
    int index;
    bool bossLurker;  // made into kind 11
    float distance;
    bool awake;
};

// Pairs of distances enclose the two waking ranges: 3 for the stage's own lurker and 4 for kind
// 11.
TEST_F(EnemyGameTest, LurkersWakeOnlyWithTheHeroNear) {
    const LurkCase cases[] = {
        {1, kLurker, false, 2.9f, true},
        {1, kLurker, false, 3.1f, false},
        {1, kBoss, true, 3.9f, true},
        {1, kBoss, true, 4.1f, false},
    };
    open(1);
    for (const LurkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " kind 11 " << c.bossLurker);
        EnemyGame& e = spawn(c.index, {c.distance, 0});
        if (c.bossLurker) {
            e.enemy_index = static_cast<int>(EnemyType::Boss1);
            e.init();
        }
        battle.steps(1);
        EXPECT_EQ(e.can_be_attack, c.awake);
        EXPECT_EQ(solid(e)->enabled(), c.awake);
        EXPECT_EQ(body(e)->enabled(), c.awake);
        // A woken kind 11 still shows no bar of its own, since it was spawned as a boss.
        EXPECT_EQ(e.en_canvas->activeSelf(), c.awake && !c.bossLurker);
        // Walking is the last sign of being awake. The slowest possible speed, 1 unit/s, covers
        // 0.02 in one step, twice the margin.
        EXPECT_EQ(at(e).x < c.distance - 0.01f, c.awake);
        e.gameObject().destroy();
        battle.steps(1);
    }
}

TEST_F(EnemyGameTest, ASleepingLurkerWakesWhenTheHeroComesAndSleepsWhenItLeaves) {
    open(1);
    EnemyGame& e = spawn(kLurker, {6, 0});
    battle.steps(10);
    expectNear(at(e), {6, 0}, 1e-4f);
    EXPECT_FALSE(e.can_be_attack);
    // The hero comes within 2 units, then moves about 12 away. Waking and sleeping each take
    // effect on the next step, so a lurker caught awake can be left behind untouchable.
    battle.placeHero({4, 0});
    battle.steps(1);
    EXPECT_TRUE(e.can_be_attack);
    EXPECT_TRUE(body(e)->enabled());
    battle.placeHero({-6, 0});
    battle.steps(1);
    EXPECT_FALSE(e.can_be_attack);
    EXPECT_FALSE(body(e)->enabled());
    EXPECT_EQ(e.act_index, Act::Idle);
}

TEST_F(EnemyGameTest, TrailsAreLeftEveryTwoSecondsByKindFiveAndEverySecondByKindTwelve) {
    open(2);
    EnemyGame& five = spawn(kTrail, {8, 0});
    // Standing still keeps the trails on one spot, 0.3 above the enemy's position, where shotsNear
    // can count them.
    five.move_speed = 0.0f;
    const Vec3 spot{8, 0.3f};
    // 98 steps are 1.96 s, just short of the first trail, and 4 more pass the 2 s mark. After 103
    // further steps, 4.1 s in all, the second is there.
    battle.steps(98);
    EXPECT_EQ(shots(), 0u);
    battle.steps(4);
    EXPECT_EQ(shotsNear(spot), 1u);
    battle.steps(103);
    EXPECT_EQ(shotsNear(spot), 2u);

    // Well above its 75 life, so it dies at once; the last trail appears within the call, before
    // any step.
    five.addHit(1000, 0);  // and one more where it dies
    EXPECT_EQ(shotsNear(spot), 3u);
    battle.steps(1);

    EnemyGame& twelve = spawn(kWalker, {-8, 0});
    twelve.enemy_index = static_cast<int>(EnemyType::Boss2);
    twelve.init();
    // Set after init(), which assigns the speed anew. Counting near this second spot keeps the
    // shots of the first enemy out.
    twelve.move_speed = 0.0f;
    const Vec3 trail{-8, 0.3f};
    battle.steps(48);
    EXPECT_EQ(shotsNear(trail), 0u);
    battle.steps(4);
    EXPECT_EQ(shotsNear(trail), 1u);
    battle.steps(50);
    EXPECT_EQ(shotsNear(trail), 2u);
}

TEST_F(EnemyGameTest, HandBossCallsEightHandsEveryFourSecondsWithItsAttackAndKeepsWalking) {
    open();
    EnemyGame& boss = spawn(kBoss, {12, 0});
    auto markers = [&] { return battle.tagged(*game().hun_layer, "js_hand"); };
    battle.seconds(3.9f);
    EXPECT_TRUE(markers().empty());
    // Walking at 1 unit/s for 3.9 s brings it to about 8.1, which shows that the pattern clock
    // runs without stopping it.
    EXPECT_LT(at(boss).x, 12.0f - 3.5f);
    battle.seconds(0.2f);
    ASSERT_EQ(markers().size(), 8u);
    EXPECT_EQ(markers()[0]->getComponent<ShowJsHand>()->hand_atk, 19);

    // Life drops from 1000 to 400, below half, and the attack of 19 doubles to 38. Finding exactly
    // 8 markers with 38 also shows that the first volley has gone by then.
    boss.addHit(600, 0);     // berserk: the next hands carry twice the attack
    boss.move_speed = 0.0f;  // a touch would pause the pattern clock
    battle.seconds(4.0f);
    const std::vector<GameObject*> next = markers();
    ASSERT_EQ(next.size(), 8u);
    for (GameObject* marker : next)
        EXPECT_EQ(marker->getComponent<ShowJsHand>()->hand_atk, 38);
}

TEST_F(EnemyGameTest, AreaBossGrowsItsPoisonByATenthEveryFiveSecondsAndPausesTwo) {
    open();
    EnemyGame& boss = spawn(kBoss + 1, {12, 0});
    boss.move_speed = 0.0f;
    battle.seconds(4.9f);
    EXPECT_FLOAT_EQ(boss.boss1_layer->localScale().x, 1.0f);
    battle.seconds(0.2f);
    EXPECT_NEAR(boss.boss1_layer->localScale().x, 1.1f, 1e-5f);
    EXPECT_NEAR(boss.boss1_layer->localScale().y, 1.1f, 1e-5f);
    EXPECT_EQ(boss.in_attack, AttackState::Pause);
    EXPECT_EQ(boss.sp_efx->currentAnimation(), "gj");
    battle.seconds(1.8f);
    EXPECT_EQ(boss.in_attack, AttackState::Pause);
    battle.seconds(0.2f);
    EXPECT_EQ(boss.in_attack, AttackState::Free);
    // The pattern clock runs only while the boss is free: 5 s again after the pause.
    battle.seconds(4.8f);
    // The scale grows by a fixed 0.1 and not by a factor: the second growth gives 1.2 where
    // compounding would give 1.21. It falls due near 12 s: 5 s, the pause of 2 s and 5 s again.
    EXPECT_NEAR(boss.boss1_layer->localScale().x, 1.1f, 1e-5f);
    battle.seconds(0.2f);
    EXPECT_NEAR(boss.boss1_layer->localScale().x, 1.2f, 1e-5f);
}

TEST_F(EnemyGameTest, RingBossFiresSixEverySixtyDegreesOrTwelveAtThirtyWhenBerserk) {
    open();
    EnemyGame& boss = spawn(kBoss + 2, {5, 0});
    const Vec3 muzzle{5, 0.7f};
    std::vector<int> ringSteps;
    std::vector<size_t> ringSizes;
    for (int step = 1; step <= 260; ++step) {
        if (step == 150) boss.addHit(500, 0);  // 1000 -> 500: berserk
        const AttackState before = boss.in_attack;
        battle.steps(1);
        // A step counts as a ring only when the boss enters the pause in it. The new shots are
        // then still at the muzzle, 0.7 above the boss, and can be counted at once.
        if (before == AttackState::Pause || boss.in_attack != AttackState::Pause) continue;
        ringSteps.push_back(step);
        ringSizes.push_back(shotsNear(muzzle));
    }
    ASSERT_GE(ringSteps.size(), 4u);
    EXPECT_EQ(ringSteps[0], 1);
    EXPECT_EQ(ringSizes[0], 6u);
    EXPECT_EQ(ringSizes[1], 6u);
    // Two seconds of pause are 100 steps and the ring itself takes the next one, hence 101; the
    // shorter pause of one second gives 51.
    EXPECT_NEAR(ringSteps[1] - ringSteps[0], 101, 2);
    // The first ring after going berserk, then the shorter pause.
    const size_t b = ringSteps.size() - 2;
    EXPECT_EQ(ringSizes[b], 12u);
    EXPECT_EQ(ringSizes[b + 1], 12u);
    EXPECT_NEAR(ringSteps[b + 1] - ringSteps[b], 51, 2);
    expectNear(at(boss), {5, 0}, 1e-3f);  // within 7 it never walks
}

TEST_F(EnemyGameTest, BladeBossSpinsItsBladesForThreeSecondsEveryFive) {
    open();
    EnemyGame& boss = spawn(kBoss + 3, {12, 0});
    boss.move_speed = 0.0f;
    GameObject& blades = *boss.atk_layer;
    battle.seconds(4.9f);
    EXPECT_FALSE(blades.activeSelf());
    battle.seconds(0.2f);
    EXPECT_TRUE(blades.activeSelf());
    EXPECT_EQ(boss.atk3_state, BladeState::Spinning);
    EXPECT_EQ(boss.in_attack, AttackState::Pause);
    // Read about 0.1 s into the spin, at a small angle. Adding 50 x 3 = 150 stays below 180, so
    // the comparison crosses no wrap of the angle.
    const float angle = blades.localRotation();
    battle.steps(50);
    EXPECT_NEAR(blades.localRotation(), angle + 150.0f, 1e-3f);  // 3 degrees a step, counter-clockwise
    battle.seconds(2.0f);
    EXPECT_FALSE(blades.activeSelf());
    EXPECT_EQ(boss.atk3_state, BladeState::Still);
    // The stored angle is reset with the blades put away, so the next spin does not start where
    // this one stopped.
    EXPECT_FLOAT_EQ(boss.atk3_roation, 0.0f);
}

TEST_F(EnemyGameTest, TouchHurtsOncePerSecondAndOnlyForVariantsZeroAndThree) {
    open();
    struct Case {
        int boss_index;
        int hitsIn1_5s;
    };
    for (Case c : {Case{0, 2}, Case{1, 0}, Case{2, 0}, Case{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "boss_index " << c.boss_index);
        // The lost life is static, so blows from the previous variant would otherwise count here.
        App::game_del_hp = 0;
        EnemyGame& e = spawn(kWalker, {1.2f, 0});
        e.boss_index = c.boss_index;
        hurtable(e);
        battle.seconds(0.5f);
        // The first touch falls within 0.5 s and the second a full second later, before 1.5 s.
        // Half the expected count is therefore 1 for the hurting variants and 0 for the others.
        EXPECT_EQ(heroHits(), c.hitsIn1_5s / 2);
        battle.seconds(1.0f);
        EXPECT_EQ(heroHits(), c.hitsIn1_5s);
        e.gameObject().destroy();
        battle.steps(1);
    }
}

TEST_F(EnemyGameTest, TwoEnemiesTouchingTheHeroEachHurtItOnceASecond) {
    open();
    EnemyGame& a = spawn(kWalker, {1.2f, 0});
    EnemyGame& b = spawn(kWalker, {-1.2f, 0});
    hurtable(a);
    hurtable(b);
    battle.seconds(0.5f);
    // The waiting time between touches belongs to each enemy; one shared by the hero would let
    // through 1 and 2 blows here instead of 2 and 4.
    EXPECT_EQ(heroHits(), 2);
    battle.seconds(1.0f);
    EXPECT_EQ(heroHits(), 4);
}

TEST_F(EnemyGameTest, ABladeBossTouchingTheHeroPausesASecondAndSpins) {
    open();
    EnemyGame& boss = spawn(kBoss + 3, {1.6f, 0});
    hurtable(boss);
    // Stops at the step of the first blow, so the pause is read while it is fresh: more than 0.9
    // of its 1 s must be left. The spin starts here long before the five-second clock could have
    // started it.
    for (int step = 0; step < 50 && heroHits() == 0; ++step)
        battle.steps(1);
    ASSERT_EQ(heroHits(), 1);
    EXPECT_EQ(boss.in_attack, AttackState::Pause);
    EXPECT_LE(boss.counter_delay, 1.0f);
    EXPECT_GT(boss.counter_delay, 0.9f);
    EXPECT_EQ(boss.atk3_state, BladeState::Spinning);
    EXPECT_TRUE(boss.atk_layer->activeSelf());
}

struct BerserkCase {
    int pattern;
    int maxHp;
    int hit;  // leaves the boss one above half
    int atkFactor;
    float speed;  // after: kDoubled, kSame or the value
};
// Negative markers cannot be mistaken for a real speed. They are copied unchanged into the cases,
// so comparing them with == is exact.
constexpr float kDoubled = -1.0f;
constexpr float kSame = -2.0f;

// The threshold is the maximum divided by 2 as integers: with 1001 life it is 500. A hit of 500
// leaves 501, still calm, and one more point reaches it.
TEST_F(EnemyGameTest, BossesGoBerserkOnceAtHalfLifeByTheirPattern) {
    const BerserkCase cases[] = {
        {0, 1000, 499, 2, kDoubled},
        {3, 1000, 499, 2, kDoubled},
        {1, 1001, 500, 1, 5.0f},
        {2, 1001, 500, 1, kSame},
    };
    open();
    for (const BerserkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " life " << c.maxHp);
        EnemyGame& boss = spawn(kBoss + c.pattern, {-12, 6});
        // Both values are replaced, since the threshold comes from the maximum and the hits are
        // taken from the current life.
        boss.enemy_hp = boss.enemy_max_hp = c.maxHp;
        const int atk = boss.enemy_atk;
        const float speed = boss.move_speed;
        const float after = c.speed == kDoubled ? 2 * speed : c.speed == kSame ? speed : c.speed;
        boss.addHit(c.hit, 0);
        EXPECT_EQ(boss.baozou_state, BaozouState::Calm);
        boss.addHit(1, 0);  // now at half (integer division)
        EXPECT_EQ(boss.baozou_state, BaozouState::Berserk);
        EXPECT_EQ(boss.enemy_atk, atk * c.atkFactor);
        EXPECT_FLOAT_EQ(boss.move_speed, after);
        boss.addHit(100, 0);  // once only
        EXPECT_EQ(boss.enemy_atk, atk * c.atkFactor);
        EXPECT_FLOAT_EQ(boss.move_speed, after);
        boss.gameObject().destroy();
        // Only a death by damage takes the area along; destroying the boss directly leaves it in
        // its layer.
        if (boss.boss1_layer) boss.boss1_layer->destroy();
        battle.steps(1);
    }
}

TEST_F(EnemyGameTest, ABigDropPastHalfTriggersBerserkAndOrdinaryKindsNeverDo) {
    open();
    EnemyGame& boss = spawn(kBoss, {-12, 6});
    // From 600 the hit goes to 450 without ever standing at 500, so the check must be for at or
    // below half, not equal to it.
    boss.enemy_hp = 600;
    boss.addHit(150, 0);
    EXPECT_EQ(boss.baozou_state, BaozouState::Berserk);
    EXPECT_EQ(boss.enemy_atk, 38);

    EnemyGame& walker = spawn(kWalker, {12, 6});
    walker.addHit(40, 0);
    EXPECT_EQ(walker.baozou_state, BaozouState::Calm);
    EXPECT_EQ(walker.enemy_atk, 10);
}

TEST_F(EnemyGameTest, HitsShowTheirNumberFlashRedAndFireOrAuraMarksLetOneHitIn) {
    open();
    EnemyGame& e = spawn(kWalker, {8, 0});
    e.addHit(9, 0);
    EXPECT_EQ(e.enemy_hp, 40);
    EXPECT_EQ(numbers(), 1u);
    EXPECT_FLOAT_EQ(e.img_hp->fillAmount, 40.0f / 49.0f);
    EXPECT_EQ(e.sp_efx->color, (engine::Color{1, 0, 0, 1}));
    // Nine steps are 0.18 s and eleven 0.22 s, which places the end of the red flash at about 0.2
    // s.
    battle.steps(9);
    EXPECT_EQ(e.sp_efx->color, (engine::Color{1, 0, 0, 1}));
    battle.steps(2);
    EXPECT_EQ(e.sp_efx->color, engine::Color::white());

    // Fire and aura keep separate marks, so one hit of each gets in: 40 - 3 - 2 = 35. Repeats are
    // ignored until the marks end; 26 steps are 0.52 s, just past their 0.5 s.
    e.addHit_fire(3);
    e.addHit_fire(3);
    e.addHit_area(2);
    e.addHit_area(2);
    EXPECT_EQ(e.enemy_hp, 35);
    battle.steps(26);
    e.addHit_fire(3);
    e.addHit_area(2);
    EXPECT_EQ(e.enemy_hp, 30);

    e.addHit_flash(4, 7);
    EXPECT_EQ(e.bullet_flash_index, 7);
    EXPECT_EQ(e.enemy_hp, 26);
}

TEST_F(EnemyGameTest, TheKillingHitShowsItsNumberAndTheEnemyIsGoneAtTheEndOfTheFrame) {
    open();
    EnemyGame& c = spawn(kCharger, {8, 0});
    // These references turn empty when their object is destroyed, so they can be tested after the
    // step, when c itself may no longer be touched.
    engine::Ref<GameObject> toward = c.en_toawrd.get();
    engine::Ref<EnemyGame> alive = &c;
    c.addHit(100, 1);
    EXPECT_EQ(numbers(), 1u);
    EXPECT_EQ(battle.count(*game().sp_layer, "efx"), 1u);  // the death effect
    EXPECT_EQ(game().kill_enemy_num, 1);
    // The dead enemy is no longer found by its tag at once, though the object lasts until the step
    // ends. That keeps the second addHit callable, and it must not count another kill.
    EXPECT_EQ(battle.count(*game().sp_layer, "game_enemy"), 0u);

    c.addHit(100, 0);  // a second blow in the same frame finds nobody
    EXPECT_EQ(numbers(), 1u);
    EXPECT_EQ(game().kill_enemy_num, 1);
    battle.steps(1);
    EXPECT_FALSE(toward);
    EXPECT_FALSE(alive);
}

TEST_F(EnemyGameTest, ABossDeathHidesTheBossBarAndTakesItsAreaAlong) {
    open();
    EnemyGame& boss = spawn(kBoss + 1, {8, 0});
    // Taken before the killing hit, because the boss can no longer be asked for its area after the
    // step.
    engine::Ref<GameObject> area = boss.boss1_layer.get();
    EXPECT_TRUE(game().img_boss_hp->activeSelf());
    boss.addHit(1000, 0);
    EXPECT_FALSE(game().img_boss_hp->activeSelf());
    EXPECT_EQ(game().boss_is_dead, 1);
    GameObject* effect = battle.tagged(*game().sp_layer, "efx").at(0);
    EXPECT_FLOAT_EQ(effect->localScale().x, 3.0f);
    battle.steps(1);
    EXPECT_FALSE(area);
    EXPECT_EQ(battle.count(*game().sp_layer, "game_enemy"), 0u);
}

TEST_F(EnemyGameTest, OnceTheBattleIsDecidedEnemiesStandIdleWithTheirTimersStopped) {
    open(2);
    EnemyGame& walker = spawn(kTrail, {8, 0});
    battle.steps(10);
    // A hit of 1 starts the red flash. The 20 frozen steps last 0.4 s, twice its length, so a
    // flash still on proves that its timer stood still.
    walker.addHit(1, 0);
    const Vec3 stand = at(walker);
    const float trail = walker.counter_delay;
    game().game_is_win = UI_Game::WinType::Win;
    battle.steps(20);
    expectNear(at(walker), stand, 1e-4f);
    EXPECT_EQ(walker.act_index, Act::Idle);
    EXPECT_FLOAT_EQ(walker.counter_delay, trail);
    EXPECT_TRUE(walker.is_be_hit);  // the flash is frozen too

    game().game_is_win = UI_Game::WinType::None;
    // Once the battle goes on, the flash uses up what was left of it and the walk resumes, so the
    // state was held and not lost.
    battle.steps(11);
    EXPECT_FALSE(walker.is_be_hit);
    EXPECT_LT(at(walker).x, stand.x);
}

}  // namespace

// A crowd of unhurt foes is not a red cloud: a full bar is thin and faint, a hurt one whole and clear,
// and a copy of the template starts thin again.
TEST_F(EnemyGameTest, AFullLifeBarIsThinAndFaintAndAHurtOneWholeAndClear) {
    open();
    // Thickness is height relative to width, so the overall size of the canvas does not matter;
    // the alpha is the one in effect on the canvas.
    auto looks = [](const EnemyGame& e) {
        const engine::GameObject& canvas = *e.en_canvas;
        const Vec3 scale = canvas.localScale();
        return std::make_pair(scale.y / scale.x, engine::CanvasGroup::alphaOf(canvas));
    };
    EnemyGame& e = spawn(0, {4.0f, 0.0f, 0.0f});
    battle.frames(1);
    EXPECT_FLOAT_EQ(looks(e).first, scene::LifeBarLook::kFullThickness);
    EXPECT_FLOAT_EQ(looks(e).second, scene::LifeBarLook::kFullAlpha);
    // One point of 49 is enough to switch the look: it depends on the bar being full, not on how
    // much is missing.
    e.addHit(1, EnemyGame::kOrdinaryNumber);
    battle.frames(1);
    ASSERT_LT(e.img_hp->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(looks(e).first, 1.0f);
    EXPECT_FLOAT_EQ(looks(e).second, 1.0f);

    // Spawned after the first bar was made whole, so a look leaking from it into a new copy would
    // show here.
    EnemyGame& next = spawn(0, {-4.0f, 0.0f, 0.0f});
    battle.frames(1);
    EXPECT_FLOAT_EQ(looks(next).first, scene::LifeBarLook::kFullThickness);
}
