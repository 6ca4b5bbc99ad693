/*
 * Tests two attack skills in a quiet battle: skill 2, whose bombs fall and burst where they land,
 * and skill 5, whose strikes hit enemies in range at once. A test builds a skill record, calls the
 * spawner on the game directly and then reads the effects on the layer, the life the enemies lost
 * and the damage tally. A record with an interval of 0 fires on its first call, which most tests
 * use to skip the wait. Bombs do their harm later, so those tests must also let battle time pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "combat/BattleTally.h"
#include "combat/EfxDanBomb.h"
#include "core/App.h"
#include "skills/EfxAtk2.h"
#include "skills/EfxAtk5.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The attack used for both skills; expected damage is counted in multiples of it.
constexpr int kAtk = 7;

class BombStrikeSkillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The battle has to be opened before the attack bonus is set and before a test spawns
        // anything.
        openSkillTestBattle(battle);
        App::base_atk_add = kAtk;
    }
    // The attack speed is static and would carry over from the interval test into the next one.
    void TearDown() override { App::base_atk_speed = 1.0f; }

    UI_Game& game() { return battle.game(); }

    // The slots mean different things per skill. For skill 2 they are the number of bombs, the
    // size in percent and the interval in seconds; for skill 5 the most enemies hit and the
    // interval.
    static std::shared_ptr<SkillAll> record(int index, std::array<float, 4> values) {
        auto skill = std::make_shared<SkillAll>();
        skill->sk_index = index;
        skill->skill_value = values;
        return skill;
    }
    // An enemy that stands where it is put and survives the test's hits unless given less life.
    EnemyGame& enemy(Vec3 at, int hp = 1000000) {
        EnemyGame& e = battle.spawnEnemy(0, at);
        e.enemy_hp = e.enemy_max_hp = hp;
        e.move_speed = 0.0f;
        return e;
    }
    static int lost(const EnemyGame& e) { return e.enemy_max_hp - e.enemy_hp; }

    std::vector<GameObject*> effects() { return battle.tagged(*game().sp_layer, "efx"); }
    template <class T>
    std::vector<GameObject*> effectsWith() {
        std::vector<GameObject*> out;
        for (GameObject* o : effects())
            if (o->getComponent<T>()) out.push_back(o);
        return out;
    }
    // Calls of a spawner, one a physics step, until its first volley; the number of calls made.
    template <class Fire>
    int callsUntilVolley(Fire fire, int most) {
        for (int call = 1; call <= most; ++call) {
            const size_t before = effects().size();
            fire();
            if (effects().size() > before) return call;
            battle.steps(1);
        }
        return -1;
    }

    BattleHarness battle;
};

TEST_F(BombStrikeSkillsTest, BothSkillsFireOnceTheirIntervalDividedByAttackSpeedIsOver) {
    App::base_atk_speed = 1.25f;
    // 1 second at 1.25: 0.8 s, forty steps of 0.02 s (one more where the float sum falls short).
    const auto bombs = record(2, {1, 100, 1.0f, 0});
    const int bombCalls = callsUntilVolley([&] { game().addBullet_skill_atk2(*bombs, {}, kAtk); }, 100);
    EXPECT_GE(bombCalls, 40);
    EXPECT_LE(bombCalls, 41);
    EXPECT_EQ(bombs->start_time, 0.0f) << "the interval starts again";

    // Strikes need a target: without an enemy in range no effect would appear and the count would
    // run to its limit.
    enemy({2.0f, 0.0f, 0.0f});
    const auto strikes = record(5, {1, 1.0f, 0, 0});  // skill 5 keeps its interval in slot 1
    const int strikeCalls = callsUntilVolley([&] { game().addBullet_skill_atk5(*strikes); }, 100);
    EXPECT_GE(strikeCalls, 40);
    EXPECT_LE(strikeCalls, 41);
}

// The volley is centred on the position passed in. Slot 1 is a percentage, so 150 scales the mark
// on the ground to 1.5, while the bomb itself starts 6 units above the mark.
TEST_F(BombStrikeSkillsTest, BombsFallAroundTheHeroOntoMarksSizedBySlotOne) {
    const Vec3 hero{3.0f, -2.0f, 0.0f};
    const auto skill = record(2, {5, 150, 0.0f, 0});
    game().addBullet_skill_atk2(*skill, hero, kAtk);
    const std::vector<GameObject*> bombs = effectsWith<EfxAtk2>();
    ASSERT_EQ(bombs.size(), 5u);
    for (GameObject* bomb : bombs) {
        const Vec3 at = bomb->position();
        EXPECT_LE(std::fabs(at.x - hero.x), 4.0f);
        EXPECT_LE(std::fabs(at.y - hero.y), 4.0f);
        EXPECT_EQ(at.z, 0.0f);
        const EfxAtk2& fall = *bomb->getComponent<EfxAtk2>();
        EXPECT_EQ(fall.sp_dan1->localScale(), (Vec3{1.5f, 1.5f, 1.0f}));
        EXPECT_EQ(fall.sp_dan0->localPosition(), (Vec3{0.0f, 6.0f, 0.0f}));
    }
    battle.seconds(0.4f);
    for (GameObject* bomb : bombs) {
        const float y = bomb->getComponent<EfxAtk2>()->sp_dan0->localPosition().y;
        EXPECT_GT(y, 4.0f) << "easing in, it has fallen less than half way at half time";
        EXPECT_LT(y, 6.0f);
    }
}

TEST_F(BombStrikeSkillsTest, ABombBurstsWhereItLandsHurtingWhatStandsThereForSkillTwo) {
    battle.placeHero({-12.0f, 0.0f, 0.0f});
    const auto skill = record(2, {1, 100, 0.0f, 0});
    game().addBullet_skill_atk2(*skill, {0.0f, 0.0f, 0.0f}, kAtk);
    GameObject* bomb = effectsWith<EfxAtk2>().at(0);
    // Bombs land at a spot chosen by the spawner, so the enemies are placed around the bomb's real
    // position.
    const Vec3 spot = bomb->position();
    EnemyGame& under0 = enemy(spot);
    EnemyGame& under1 = enemy({spot.x + 0.3f, spot.y - 0.2f, 0.0f});
    EnemyGame& away = enemy({spot.x + 9.0f, spot.y, 0.0f});

    // The fall takes about 0.8 seconds: at 0.7 nothing is hurt, and at 0.85 the bomb is gone and
    // its blast stands in the same place. The blast needs a little longer before the hits are
    // checked.
    battle.seconds(0.7f);
    EXPECT_EQ(lost(under0), 0) << "nothing before it lands";
    battle.seconds(0.15f);
    ASSERT_TRUE(effectsWith<EfxAtk2>().empty()) << "the bomb gives way to its blast";
    const std::vector<GameObject*> blasts = effectsWith<EfxDanBomb>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->position(), spot);
    EXPECT_EQ(blasts[0]->localScale(), (Vec3{0.6f, 0.6f, 1.0f}));
    battle.seconds(0.2f);
    EXPECT_EQ(lost(under0), kAtk);
    EXPECT_EQ(lost(under1), kAtk);
    EXPECT_EQ(lost(away), 0);
    // Two enemies at 7 each make 14, booked under skill 2.
    EXPECT_EQ(game().tally.damage(2), 2 * kAtk);
    EXPECT_EQ(game().tally.damage(BattleTally::kBomb), 0) << "not the pick-up bomb's";
}

TEST_F(BombStrikeSkillsTest, BombsOfOneVolleyOnOneEnemyKillItOnceAndCountOnlyTheHitsThatLanded) {
    battle.placeHero({-12.0f, 0.0f, 0.0f});
    const auto skill = record(2, {3, 100, 0.0f, 0});
    game().addBullet_skill_atk2(*skill, {0.0f, 0.0f, 0.0f}, kAtk);
    // Every bomb of the volley lands on the one enemy in the same step.
    for (GameObject* bomb : effectsWith<EfxAtk2>())
        bomb->setPosition({5.0f, 5.0f, 0.0f});
    enemy({5.0f, 5.0f, 0.0f}, kAtk);
    const int kills = game().kill_enemy_num;
    battle.seconds(1.0f);
    EXPECT_EQ(game().kill_enemy_num, kills + 1);
    // The enemy has just enough life for one hit. The first blast kills it, and the other two must
    // add neither a kill nor damage to the tally.
    EXPECT_EQ(game().tally.damage(2), kAtk);
}

// The cleaning comes at 0.3 seconds, in mid-fall. The second that follows runs well past the
// landing time, so a landing still pending would leave a blast on the layer.
TEST_F(BombStrikeSkillsTest, ABombStillFallingWhenTheBattleIsCleanedNeverBursts) {
    const auto skill = record(2, {2, 100, 0.0f, 0});
    game().addBullet_skill_atk2(*skill, {0.0f, 0.0f, 0.0f}, kAtk);
    battle.seconds(0.3f);
    game().cleanGame();
    battle.seconds(1.0f);
    EXPECT_TRUE(effects().empty());
}

// The enemies are 2, 5 and 7.9 units from the hero, all inside the range of 8. With up to five
// targets allowed and three present, each is hit once and the spare strikes are not spent on them
// again.
TEST_F(BombStrikeSkillsTest, StrikesTakeEachEnemyInRangeOnceUpToTheMost) {
    EnemyGame& a = enemy({2.0f, 0.0f, 0.0f});
    EnemyGame& b = enemy({-3.0f, 4.0f, 0.0f});
    EnemyGame& c = enemy({0.0f, -7.9f, 0.0f});
    const auto five = record(5, {5, 0.0f, 0, 0});
    game().addBullet_skill_atk5(*five);
    EXPECT_EQ(lost(a), kAtk);
    EXPECT_EQ(lost(b), kAtk);
    EXPECT_EQ(lost(c), kAtk);
    EXPECT_EQ(game().tally.damage(5), 3 * kAtk);
    const std::vector<GameObject*> strikes = effectsWith<EfxAtk5>();
    ASSERT_EQ(strikes.size(), 3u);
    for (const EnemyGame* e : {&a, &b, &c}) {
        const Vec3 at = e->gameObject().position();
        int here = 0;
        for (GameObject* s : strikes)
            if (std::fabs(s->position().x - at.x) < 1e-4f &&
                std::fabs(s->position().y - (at.y - 0.1f)) < 1e-4f)
                ++here;
        EXPECT_EQ(here, 1) << "one strike at the feet of the enemy at " << at.x << ", " << at.y;
    }

    const auto two = record(5, {2, 0.0f, 0, 0});
    game().addBullet_skill_atk5(*two);
    // The first volley took 3 hits and the second adds 2, so 5 * 7 = 35 are lost in total. No
    // enemy may be above 14, which would mean that both new strikes hit the same one.
    EXPECT_EQ(lost(a) + lost(b) + lost(c), 5 * kAtk) << "two more, on two different enemies";
    EXPECT_LE(std::max({lost(a), lost(b), lost(c)}), 2 * kAtk);
}

// Each volley has one strike and four enemies to choose from, so five volleys in a row would
// expose a wrong choice among them. The range excludes its own limit: 8 units is already too far,
// where 7.9 was still hit.
TEST_F(BombStrikeSkillsTest, StrikesSkipEnemiesOutOfRangeUnattackableOrAlreadyDying) {
    EnemyGame& far = enemy({8.0f, 0.0f, 0.0f});  // 8 units is out of range
    EnemyGame& hidden = enemy({1.0f, 1.0f, 0.0f});
    hidden.can_be_attack = false;
    EnemyGame& dying = enemy({-1.0f, 0.0f, 0.0f}, 1);
    dying.addHit(1, 0);  // its destruction waits for the end of the frame
    ASSERT_TRUE(dying.gameObject().isDestroyRequested());
    EnemyGame& live = enemy({0.0f, 2.0f, 0.0f});
    const auto one = record(5, {1, 0.0f, 0, 0});
    for (int volley = 0; volley < 5; ++volley)
        game().addBullet_skill_atk5(*one);
    EXPECT_EQ(lost(live), 5 * kAtk) << "every strike goes to the one enemy it may take";
    EXPECT_EQ(lost(far), 0);
    EXPECT_EQ(lost(hidden), 0);
    EXPECT_EQ(game().tally.damage(5), 5 * kAtk);

    live.can_be_attack = false;
    game().addBullet_skill_atk5(*one);
    // No time has passed since the volleys, so their five strikes are still on the layer and a
    // sixth would be seen.
    EXPECT_EQ(effectsWith<EfxAtk5>().size(), 5u) << "no candidate: no strike, the interval spent";
}

TEST_F(BombStrikeSkillsTest, AStrikeThatKillsStillPlaysAndRemovesItselfWhenItsAnimationEnds) {
    enemy({1.0f, 0.0f, 0.0f}, kAtk);
    const int kills = game().kill_enemy_num;
    game().addBullet_skill_atk5(*record(5, {3, 0.0f, 0, 0}));
    EXPECT_EQ(game().kill_enemy_num, kills + 1);
    // One step lets the killed enemy's destruction go through, so the strike is checked after its
    // target has gone.
    battle.steps(1);
    ASSERT_EQ(effectsWith<EfxAtk5>().size(), 1u) << "the strike outlives its target";
    battle.seconds(0.7f);
    EXPECT_TRUE(effectsWith<EfxAtk5>().empty());
}

}  // namespace
