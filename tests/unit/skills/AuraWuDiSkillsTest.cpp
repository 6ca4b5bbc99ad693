/*
 * Tests skill 7, an aura that hits what stands inside it, and skill 8, which makes the hero
 * invincible at intervals and can end in a ring of swords. The fixture opens a quiet battle with
 * no skills learned and the hero at the origin; learn then teaches one skill with its four slot
 * values. Enemies stand still and do no harm, so their lost life counts the hits. Timings are
 * counted in physics steps, 50 to a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "combat/BulletGame.h"
#include "core/App.h"
#include "engine/physics/Rigidbody2D.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kAtk = 7;

class AuraWuDiSkillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        openQuietBattle(battle);
        // Empties the list of learned skills, so that the one taught by the test is the only one
        // at work.
        SkillManager::Instance()->game_skill_list.clear();
        App::base_atk_speed = 1.0f;
        battle.placeHero({0.0f, 0.0f, 0.0f});
    }
    // The factor is static, and the test that sets it to 1.25 would otherwise speed up the tests
    // after it.
    void TearDown() override { App::base_atk_speed = 1.0f; }

    UI_Game& game() { return battle.game(); }
    SpRole& hero() { return battle.hero(); }

    // The hero learns the skill as a level-up choice teaches it; the factors are then set afresh, so
    // the test's own attack value and life come after.
    void learn(int index, std::array<float, 4> values) {
        teachSkill(index, values);
        hero().initGameSkill();
        App::base_atk_add = kAtk;
        App::base_hp_add = 1000000;
        App::game_del_hp = 0;
    }
    EnemyGame& enemy(Vec3 at) {
        EnemyGame& e = battle.spawnEnemy(0, at);
        // Enough life for no enemy to die, so lost() stays a multiple of the attack value. Both
        // fields are set because lost() takes their difference.
        e.enemy_hp = e.enemy_max_hp = 1000000;
        e.move_speed = 0.0f;
        e.enemy_atk = 0;
        return e;
    }
    static int lost(const EnemyGame& e) { return e.enemy_max_hp - e.enemy_hp; }
    std::vector<GameObject*> swords() { return battle.tagged(*game().bullet_layer, "bullet"); }
    // Physics steps until the hero's invincibility is `on`; -1 when it does not change within `most`.
    int stepsUntilWuDi(bool on, int most) {
        for (int step = 1; step <= most; ++step) {
            battle.steps(1);
            // The state is looked at after each step and not compared with the one before, so a
            // state that already holds and lasts through the first step gives 1.
            if ((hero().wudi_state == 1) == on) return step;
        }
        return -1;
    }

    BattleHarness battle;
};

TEST_F(AuraWuDiSkillsTest, TheAuraHitsWhatIsInsideEveryHalfSecondAndSlowsIt) {
    learn(7, {100, 0, 0, 0});
    EnemyGame& in0 = enemy({0.6f, 0.2f, 0.0f});
    EnemyGame& in1 = enemy({-0.5f, -0.4f, 0.0f});
    EnemyGame& out = enemy({1.6f, 0.0f, 0.0f});  // the aura is one unit round at scale 1
    battle.steps(2);
    EXPECT_EQ(lost(in0), kAtk) << "both enemies entering in one step are hit";
    EXPECT_EQ(lost(in1), kAtk);
    EXPECT_TRUE(in0.is_area) << "and slowed while the mark lasts";
    EXPECT_EQ(lost(out), 0);
    battle.seconds(1.5f);
    // Hits at about 0, 0.5, 1 and 1.5 seconds; the mark's own steps may round one away.
    EXPECT_GE(lost(in0), 3 * kAtk);
    EXPECT_LE(lost(in0), 4 * kAtk);
    EXPECT_EQ(lost(out), 0);
    // The tally files damage under the skill's index, and both enemies' losses must be in it.
    EXPECT_EQ(game().tally.damage(7), lost(in0) + lost(in1));
}

TEST_F(AuraWuDiSkillsTest, TheAuraGrowsWithSlotZeroAndGoesWhereTheHeroGoes) {
    // Slot 0 is a percentage: 200 gives scale 2 and a reach of two units, where 100 gives one.
    learn(7, {200, 0, 0, 0});
    EnemyGame& e = enemy({6.5f, 0.0f, 0.0f});
    battle.steps(2);
    EXPECT_EQ(lost(e), 0);
    battle.placeHero({5.0f, 0.0f, 0.0f});  // 1.5 away: outside at scale 1, inside at 2
    battle.steps(2);
    EXPECT_EQ(lost(e), kAtk);
}

TEST_F(AuraWuDiSkillsTest, TheAuraStillHitsWhatEntersItOnceTheBattleIsDecided) {
    learn(7, {100, 0, 0, 0});
    game().game_is_win = UI_Game::WinType::Lose;
    game().counter_win = -1000.0f;  // the result is not taken during the test
    EnemyGame& e = enemy({0.5f, 0.0f, 0.0f});
    battle.steps(2);
    EXPECT_EQ(lost(e), kAtk);
}

TEST_F(AuraWuDiSkillsTest, InvincibilityComesOnItsIntervalLastsItsSecondsAndIgnoresHits) {
    learn(8, {1.5f, 2.5f, 0, 0});
    App::base_atk_speed = 1.25f;
    // The first spell two seconds (2.5 at 1.25) after the skill was taken.
    const int wait = stepsUntilWuDi(true, 200);
    EXPECT_GE(wait, 100);
    EXPECT_LE(wait, 102);
    EXPECT_TRUE(hero().img_wudi->activeSelf());
    EXPECT_FLOAT_EQ(hero().wudi_time, 1.5f);
    // The same hit is dealt again once the spell is over; only that one may add to game_del_hp.
    hero().beAttack(50, 0);
    EXPECT_EQ(App::game_del_hp, 0);

    const int spell = stepsUntilWuDi(false, 200);
    // 1.5 seconds are 75 steps. Attack speed shortens the wait but not the spell, which at 1.25
    // would otherwise end after 60.
    EXPECT_GE(spell, 75);
    EXPECT_LE(spell, 77);
    EXPECT_FALSE(hero().img_wudi->activeSelf());
    EXPECT_NEAR(game().tally.invincibleSeconds(), 1.5f, 0.03f);
    EXPECT_TRUE(swords().empty()) << "slot 2 is not 1: the spell ends silently";
    hero().beAttack(50, 0);
    EXPECT_GT(App::game_del_hp, 0);

    const int again = stepsUntilWuDi(true, 200);
    // Another full wait of 100 steps. Counted from the start of the spell, only about 25 would be
    // left.
    EXPECT_GE(again, 99) << "the wait starts again only after the spell";
    EXPECT_LE(again, 102);
}

TEST_F(AuraWuDiSkillsTest, TheClockStandsStillOnceTheBattleIsDecided) {
    learn(8, {1.0f, 0.1f, 0, 0});
    ASSERT_GT(stepsUntilWuDi(true, 20), 0);
    game().game_is_win = UI_Game::WinType::Lose;
    game().counter_win = -1000.0f;
    const float counted = game().tally.invincibleSeconds();
    // Twice the spell's length of one second, so a running clock would have ended it.
    battle.seconds(2.0f);
    EXPECT_EQ(hero().wudi_state, 1);
    EXPECT_EQ(game().tally.invincibleSeconds(), counted);
}

TEST_F(AuraWuDiSkillsTest, TheAwakenedSpellEndsInARingOfEightSwordsTheFirstToTheRight) {
    // A 1 in slot 2 adds the ring of swords at the end of the spell.
    learn(8, {0.5f, 0.1f, 1, 0});
    battle.placeHero({-12.0f, 3.0f, 0.0f});
    // Three units to the right and 0.4 up, close enough to the first sword's straight path to be
    // cut by it.
    EnemyGame& target = enemy({-9.0f, 3.4f, 0.0f});
    ASSERT_GT(stepsUntilWuDi(true, 20), 0);
    ASSERT_GT(stepsUntilWuDi(false, 40), 0);
    const std::vector<GameObject*> ring = swords();
    ASSERT_EQ(ring.size(), 8u);
    battle.steps(1);
    for (size_t i = 0; i < ring.size(); ++i) {
        const BulletGame& sword = *ring[i]->getComponent<BulletGame>();
        EXPECT_TRUE(sword.bullet_us);
        EXPECT_EQ(sword.bullet_atk, kAtk);
        const engine::Vec2 v = ring[i]->getComponent<engine::Rigidbody2D>()->velocity();
        const float heading = std::atan2(v.y, v.x) * engine::kRadToDeg;
        const float expected = 45.0f * static_cast<float>(i);
        // atan2 gives angles from -180 to 180, while the expected ones run up to 315. Sword 5
        // reads as -135 against 225; the difference of -360 comes out of remainder as 0.
        const float gap = std::fabs(std::remainder(heading - expected, 360.0f));
        EXPECT_LT(gap, 0.5f) << "sword " << i << " flies at " << heading;
        EXPECT_GT(std::hypot(v.x, v.y), 5.0f);
    }
    battle.seconds(0.5f);
    // Exactly one hit: the other seven swords fly past, and the tally for skill 8 agrees.
    EXPECT_EQ(lost(target), kAtk) << "the first sword, to the right, cuts the enemy there";
    EXPECT_EQ(game().tally.damage(8), kAtk);
}

}  // namespace
