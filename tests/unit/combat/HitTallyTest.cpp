/*
 * Checks that the battle's tally credits each source of damage with the life really lost, for hits
 * on enemies and on the hero. The fixture opens a quiet battle with known hero stats, and each
 * test compares the tally with the life lost after a few steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/BattleTally.h"
#include "core/App.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::Vec3;

constexpr int kAtk = 7;

class HitTallyTest : public ::testing::Test {
protected:
    // The skill list and the App values are shared between tests, so they are reset here. The
    // added life lets the hero outlast the hands.
    void SetUp() override {
        openQuietBattle(battle);
        SkillManager::Instance()->game_skill_list.clear();
        battle.hero().initGameSkill();
        App::base_hp_add = 1000;
        App::base_def_add = 0;
        App::game_del_hp = 0;
        battle.placeHero({0.0f, 0.0f, 0.0f});
    }
    UI_Game& game() { return battle.game(); }
    EnemyGame& foe(Vec3 at) {
        EnemyGame& e = battle.spawnEnemy(0, at);
        // With 1000 life and no speed, a target survives the blows and stays where they are aimed.
        e.enemy_hp = e.enemy_max_hp = 1000;
        e.move_speed = 0.0f;
        return e;
    }
    void sword(EnemyGame& target) {
        auto skill = std::make_shared<SkillAll>();
        skill->skill_value = {1, 0, 0, 0};
        const Vec3 at = target.gameObject().position();
        // Starts 1.5 to the left of the target; the steps let the hit land before anything is
        // read.
        game().addBullet_skill_atk0(*skill, {at.x - 1.5f, at.y, 0.0f}, kAtk, false);
        battle.steps(20);
    }

    BattleHarness battle;
};

// What a source dealt is the life its hits took, so a hit that the target ignores counts nothing.
TEST_F(HitTallyTest, EachSourceCountsTheLifeItsHitsTookAndIgnoredHitsNothing) {
    EnemyGame& plain = foe({3.0f, 3.0f, 0.0f});
    sword(plain);
    EXPECT_EQ(plain.enemy_max_hp - plain.enemy_hp, kAtk);
    EXPECT_EQ(game().tally.damage(0), kAtk);

    EnemyGame& running = foe({3.0f, -3.0f, 0.0f});
    running.chongji_state = EnemyGame::ChargeState::Run;  // a charger's run takes no hits
    sword(running);
    EXPECT_EQ(running.enemy_hp, running.enemy_max_hp);
    EXPECT_EQ(game().tally.damage(0), kAtk);

    game().addDanBomb(plain.gameObject().position(), 11, 1.0f);
    battle.steps(5);
    EXPECT_EQ(game().tally.damage(BattleTally::kBomb), 11);
    EXPECT_EQ(game().tally.damage(0), kAtk) << "the pick-up bomb is apart";

    game().addDanBomb(plain.gameObject().position(), 13, 1.0f, 2);  // a blast of attack skill 2's
    battle.steps(5);
    EXPECT_EQ(game().tally.damage(2), 13);
    EXPECT_EQ(game().tally.damage(BattleTally::kBomb), 11);
}

// Defence takes 5 off the attack of 25, and the tally must hold the 20 that remain, not the raw
// attack.
TEST_F(HitTallyTest, TheGiantHandsCountTheLifeTheyTakeFromTheHero) {
    App::base_def_add = 5;
    game().addSpsHand({0.0f, 0.0f, 0.0f}, 25);
    battle.steps(60);
    EXPECT_EQ(App::game_del_hp, 20);
    EXPECT_EQ(game().tally.damage(BattleTally::kHands), 20);

    battle.hero().makeWuDi(10.0f);  // a protected hero loses nothing, and nothing is counted
    game().addSpsHand({0.0f, 0.0f, 0.0f}, 25);
    battle.steps(60);
    EXPECT_EQ(game().tally.damage(BattleTally::kHands), 20);
}

}  // namespace
