/*
 * Pins down when a battle turns into a win and what the win does. The fixture opens a quiet battle
 * with the hero switched off and out of the way, writes the end state straight into the game's
 * fields or reaches it by killing enemies, and then calls dealWin itself or lets the frames do it.
 * The result in App comes later, after a delay of about a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/EnemyGame.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class Win : public ::testing::Test {
public:  // the case table's set-ups reach in
    void SetUp() override {
        openQuietBattle(battle);
        battle.hero().setEnabled(false);  // its skills would end the enemies on their own
        battle.placeHero({-12.0f, 0.0f, 0.0f});
    }

    UI_Game& game() { return battle.game(); }
    // Everything but the last death done: the schedule is over and the boss is dead.
    void scheduleOver() {
        game().game_battle_step = game().max_step_count;
        game().boss_is_dead = 1;
    }

    BattleHarness battle;
};

TEST_F(Win, IsDeclaredOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        std::function<void(Win&)> setUp;
        bool wins;
    };
    const Case cases[] = {
        {"all hold", [](Win&) {}, true},
        {"endless", [](Win&) { App::game_fight_index = UI_Game::kEndlessFight; }, false},
        {"spawning not over",
         [](Win& t) {
             t.battle.app().is_debug = false;
             t.game().game_battle_step = t.game().max_step_count - 1;
         },
         false},
        // The development switch runs no schedule: the boss alone decides.
        {"debug battle, no schedule run", [](Win& t) { t.game().game_battle_step = 0; }, true},
        {"boss alive", [](Win& t) { t.game().boss_is_dead = 0; }, false},
        {"an enemy left",
         [](Win& t) {
             t.battle.spawnEnemy(0, {6.0f, 2.0f, 0.0f});
         },
         false},
        {"the last enemy already going",
         [](Win& t) {
             t.battle.spawnEnemy(0, {6.0f, 2.0f, 0.0f}).gameObject().destroy();
         },
         true},
        {"a loss pending",
         [](Win& t) {
             // A pending loss does not block a win: the count of 0.6 must be back at 0 afterwards,
             // as for each winning row.
             t.game().game_is_win = UI_Game::WinType::Lose;
             t.game().counter_win = 0.6f;
         },
         true},
    };
    ASSERT_GT(game().max_step_count, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().game_is_win = UI_Game::WinType::None;
        game().counter_win = 0.3f;
        App::game_fight_index = 0;
        battle.app().is_debug = true;  // as the quiet battle opened
        scheduleOver();
        // The full winning state is written first and the case then changes one part of it; the
        // other order would undo the case.
        c.setUp(*this);

        game().dealWin();

        EXPECT_EQ(game().game_is_win, c.wins ? UI_Game::WinType::Win : UI_Game::WinType::None);
        if (c.wins) {
            EXPECT_EQ(game().counter_win, 0.0f);
        }
        // Enemies of this case would keep the next one from winning. The step carries the removals
        // out, and whatever it does to the win state is overwritten at the top of the loop.
        for (GameObject* enemy : battle.tagged(*game().sp_layer, "game_enemy"))
            enemy->destroy();
        battle.steps(1);
    }
    App::game_fight_index = 0;
}

TEST_F(Win, AWinPullsTheItemsToTheHeroAndClearsTheShots) {
    game().addItem({10.0f, 5.0f, 0.0f}, SpItem::ItemType::Exp1);
    GameObject* item = battle.tagged(*game().hun_layer, "item").back();
    GameObject* shot = battle.scene().createObject("shot", game().bullet_layer);
    shot->setTag("bullet");
    GameObject* other = battle.scene().createObject("other", game().bullet_layer);
    const Vec3 hero = battle.hero().gameObject().position();
    // With the item at (10, 5) and the hero at (-12, 0) this is about 22.6, so a loss of more than
    // one unit in a single step is no slow drift.
    const float far = engine::distance2D(item->position(), hero);
    scheduleOver();

    game().dealWin();

    EXPECT_TRUE(shot->isDestroyRequested());
    EXPECT_FALSE(other->isDestroyRequested()) << "only shots go";
    battle.steps(1);
    EXPECT_LT(engine::distance2D(item->position(), hero), far - 1.0f) << "the item flies to the hero";
}

TEST_F(Win, ComesWhenTheLastDeathEffectHasPlayedNotBefore) {
    // boss_is_dead is left alone here, since the boss's own death has to set it.
    game().game_battle_step = game().max_step_count;
    EnemyGame& boss = battle.spawnEnemy(UI_Game::kBossBase, {6.0f, 3.0f, 0.0f});
    EnemyGame& last = battle.spawnEnemy(0, {6.0f, -3.0f, 0.0f});

    boss.addHit(boss.enemy_hp, 0);
    EXPECT_EQ(game().boss_is_dead, 1);
    battle.seconds(1.5f);
    EXPECT_EQ(battle.count(*game().sp_layer, "efx"), 0u) << "the boss's death effect has played";
    EXPECT_EQ(game().game_is_win, UI_Game::WinType::None) << "an enemy is left";

    last.addHit(last.enemy_hp, 0);
    int frames = 0;
    // Each pass checks before it steps, so the win must arrive in the very step that ends the
    // effect; 200 frames, or 4 seconds, bound the wait.
    while (battle.count(*game().sp_layer, "efx") > 0 && frames < 200) {
        EXPECT_EQ(game().game_is_win, UI_Game::WinType::None) << "frame " << frames;
        battle.steps(1);
        ++frames;
    }
    EXPECT_GT(frames, 10) << "the effect plays for a while";
    EXPECT_EQ(game().game_is_win, UI_Game::WinType::Win);
    battle.seconds(1.1f);
    EXPECT_EQ(App::game_result, App::Result_type::Win);
}

TEST_F(Win, AWinFoundDuringTheLossDelayEndsTheBattleAsAWin) {
    game().game_is_win = UI_Game::WinType::Lose;
    game().counter_win = 0.5f;
    // Ten steps are 0.2 s, so the loss is still pending when the win replaces it.
    battle.steps(10);
    scheduleOver();
    game().dealWin();
    battle.seconds(1.1f);
    EXPECT_EQ(App::game_result, App::Result_type::Win);
    EXPECT_FALSE(battle.app().ui_relive->gameObject().activeSelf()) << "no revive offer for a won battle";
}

}  // namespace
