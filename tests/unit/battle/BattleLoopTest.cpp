/*
 * Drives battles step by step and checks the loop around the fighting: the clock, the scheduled
 * waves, the boss call, magnet drops, the hand-over of results, pause, life display and clean-up.
 * Tests start a battle with a replaced stage table or in debug mode, then advance in steps of 0.02
 * s and compare texts, counters and newly born enemies. startBattle already runs one step, so step
 * counts begin after it. newBirths reports only what came since its last call, so several tests
 * call it once beforehand and drop the answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/ImgMap.h"
#include "battle/SpItem.h"
#include "battle/UI_Game.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/UI_LevelUp.h"
#include "unit/battle/WaveTestKit.h"
#include "unit/support/BattleHarness.h"

namespace {

using wave_kit::bornIndex;
using wave_kit::newBirths;

constexpr engine::Vec3 kFarAway{500.0f, 500.0f, 0.0f};  // out of every enemy's and item's reach

// Only battle0.csv is replaced, so a test must fight stage 0 to see the given minutes; each entry
// of steps is one minute of the schedule.
GameHarness::Options withStage0(const std::vector<wave_kit::Step>& steps) {
    GameHarness::Options options;
    options.tables["battle0.csv"] = wave_kit::battleTable(steps);
    return options;
}

// A four-minute stage in which nothing is scheduled to spawn.
GameHarness::Options quietFourMinutes() {
    return withStage0(std::vector<wave_kit::Step>(4, wave_kit::quietStep()));
}

// A battle that runs with no enemy until the tests says otherwise.
void openQuiet(BattleHarness& battle, int fightIndex = 0) {
    battle.startBattle(fightIndex, true);
    // Debug mode starts with a clock of two seconds and then calls the boss. Raising the clock
    // puts that call out of reach of the tests here. It has to follow startBattle, which sets the
    // clock itself.
    battle.game().GameTime = 100000;
}

int magnets(BattleHarness& battle) {
    int n = 0;
    for (engine::GameObject* item : battle.tagged(*battle.game().hun_layer, "item"))
        if (item->getComponent<SpItem>()->item_index == SpItem::ItemType::Magnet) ++n;
    return n;
}

TEST(BattleLoop, ClockTextIsWholeMinutesAndSeconds) {
    // Fractions of a second are cut, so 59.9 still reads 00:59. Minutes are not folded into hours
    // and may take a third digit: 6000 s is 100:00.
    const struct {
        float time;
        const char* text;
    } cases[] = {{0.0f, "00:00"},   {59.0f, "00:59"},   {59.9f, "00:59"},
                 {600.0f, "10:00"}, {3599.0f, "59:59"}, {6000.0f, "100:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(UI_Game::TimeToString(c.time), c.text) << c.time;
}

TEST(BattleLoop, OpeningABattleStartsFromScratch) {
    BattleHarness battle(quietFourMinutes());
    battle.boot();
    // Leftovers of an earlier battle, each set to something other than its starting value, so that
    // a field which startBattle forgets shows up below.
    App::game_del_hp = 7;
    App::game_get_money = 9;
    App::game_result = App::Result_type::Win;
    App::is_boss_battle = true;
    UI_Game& game = battle.game();
    game.boss_is_dead = 1;
    game.game_is_win = UI_Game::WinType::Count;
    game.drop_time = 30.0f;
    game.game_battle_step = 3;
    game.img_boss_hp->setActive(true);
    game.ui_levelup->gameObject().setActive(true);
    battle.startBattle(0);

    EXPECT_EQ(game.boss_is_dead, 0);
    EXPECT_EQ(game.game_is_win, UI_Game::WinType::None);
    EXPECT_EQ(game.game_battle_step, 0);
    EXPECT_FLOAT_EQ(game.drop_time, 0.02f);  // one step since
    EXPECT_EQ(App::game_del_hp, 0);
    EXPECT_EQ(App::game_get_money, 0);
    EXPECT_EQ(App::game_result, App::Result_type::Count);
    EXPECT_FALSE(App::is_boss_battle);
    EXPECT_EQ(game.max_step_count, 4);
    // Four table entries give four minutes, 4 * 60 = 240 s, and the clock still stands there after
    // the one step that startBattle runs.
    EXPECT_EQ(game.GameTime, 240);
    EXPECT_EQ(game.txt_time->text, "04:00");
    EXPECT_TRUE(game.img_time->activeSelf());
    EXPECT_FALSE(game.img_boss_hp->activeSelf());
    EXPECT_FALSE(game.ui_levelup->gameObject().activeSelf());
    EXPECT_FALSE(game.img_big_bo->activeSelf());
    EXPECT_EQ(game.img_big_bo->localPosition(), engine::Vec3(424.0f, -586.0f, 0.0f));
    EXPECT_EQ(game.txt_level->text, "Lv.1");
    EXPECT_TRUE(game.gameObject().activeInHierarchy());
    EXPECT_NE(std::find(battle.log.begin(), battle.log.end(), "game_fight_index = 0"), battle.log.end());

    App& app = battle.app();
    EXPECT_FLOAT_EQ(app.cv_camera->orthographicSize, 7.0f);
    EXPECT_EQ(app.cv_camera->follow.get(), &battle.hero().gameObject());
    EXPECT_EQ(app.cv_camera->boundingShape.get(), game.game_bg->getComponent<engine::PolygonCollider2D>());
    EXPECT_TRUE(app.as_battle->isPlaying());
    EXPECT_FALSE(app.as_main->isPlaying());
    EXPECT_FALSE(app.ui_teach->gameObject().activeSelf());

    // A player who has not seen the tutorial gets it with the battle.
    App::set_first_game(0);
    app.startGame();
    EXPECT_TRUE(app.ui_teach->gameObject().activeSelf());
}

TEST(BattleLoop, EachBattleShowsItsOwnGround) {
    BattleHarness battle;
    // One harness plays all three in turn, so each start must replace the ground left by the
    // battle before, also when going from 101 back to 1.
    for (int fight : {2, 101, 1}) {
        battle.startBattle(fight, true);
        const ImgMap& map = *battle.game().game_bg->getComponent<ImgMap>();
        EXPECT_EQ(map.img_bg->sprite, map.res_map.at(fight)) << fight;
    }
}

TEST(BattleLoop, WallsSitOnTheScreenEdgesEveryStep) {
    BattleHarness battle;
    openQuiet(battle);
    battle.steps(3);  // the camera has settled on the idle hero
    UI_Game& game = battle.game();
    // Viewport points run from 0 to 1 across the view: left, right, top, bottom. The order has to
    // match bullet_move_wide, since the loop pairs them by index.
    const engine::Vec2 edges[] = {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.5f, 0.0f}};
    for (size_t i = 0; i < 4; ++i) {
        const engine::Vec2 at = game.main_camera->viewportToWorld(edges[i]);
        EXPECT_EQ(game.bullet_move_wide[i]->position(), engine::Vec3(at.x, at.y, 0.0f)) << "wall " << i;
    }
}

// Four minutes of clock: it starts at 04:00, and a clock second takes 51 steps of 0.02 s. The boss is
// called in the very step whose clock shows 00:00, which also hides the clock; the schedule has ended
// before then.
TEST(BattleLoop, TheBossComesInTheStepTheClockShowsZero) {
    BattleHarness battle(quietFourMinutes());
    battle.startBattle(0);
    battle.placeHero(kFarAway);
    UI_Game& game = battle.game();
    // Drops the births up to now, so that the loop sees only what comes after them.
    newBirths(game);
    int steps = 1;
    // The limit lies above the 240 * 51 = 12240 steps expected; a clock that never reached zero
    // would then fail the count below instead of running on forever.
    while (game.txt_time->text != "00:00" && steps < 13000) {
        ASSERT_TRUE(game.img_time->activeSelf()) << steps;
        battle.steps(1);
        ++steps;
        // In the last step the births are left unread: asking here would use up the boss's birth,
        // which is looked at after the loop.
        if (game.txt_time->text != "00:00") {
            ASSERT_TRUE(newBirths(game).empty()) << steps;
        }
    }
    EXPECT_EQ(steps, 240 * 51);
    EXPECT_FALSE(game.img_time->activeSelf());
    EXPECT_EQ(game.game_battle_step, 4);
    const auto births = newBirths(game);
    ASSERT_EQ(births.size(), 1u);
    EXPECT_EQ(bornIndex(births[0]), 50);
    EXPECT_EQ(births[0]->parent(), game.hun_layer.get());
    EXPECT_EQ(births[0]->localScale(), engine::Vec3(3.0f, 3.0f, 1.0f));

    battle.seconds(3.0f);
    EXPECT_EQ(game.txt_time->text, "00:00");
    for (const engine::GameObject* b : newBirths(game))
        EXPECT_LT(bornIndex(b), 50);  // the boss's own calls, never a second boss
}

// Two minutes: A then B. A's big wave is never started; B's starts with its minute; after the second
// minute nothing more is spawned by schedule, and no third column is read.
TEST(BattleLoop, ScheduledSpawningEndsAfterTheLastMinute) {
    // The 7|1 entry brings one enemy of kind 2 every seven seconds, the third and fourth values
    // become hp_bs and atk_bs, and the last is the size of the big wave. A and B differ in those
    // values, so the checks can tell whose minute is running.
    wave_kit::Step a = {"x", "100", "1.5", "1.25", "x", "7|1", "120"};
    wave_kit::Step b = {"x", "100", "2.5", "2.25", "x", "7|1", "20"};
    BattleHarness battle(withStage0({a, b}));
    battle.startBattle(0);
    battle.placeHero(kFarAway);
    UI_Game& game = battle.game();
    newBirths(game);

    int kindTwo = 0;
    int mixed = 0;
    // Adds the births since the last call to their totals: kind 2 belongs to the seven-second
    // spawns, kinds 0 and 1 to the big wave. Other kinds enter neither total.
    auto count = [&] {
        for (const engine::GameObject* birth : newBirths(game)) {
            const int kind = bornIndex(birth);
            if (kind == 2) ++kindTwo;
            if (kind == 0 || kind == 1) ++mixed;
        }
    };
    // Leaves the loop in the very step that ends the first minute, so B's values and the banner
    // can be checked before any enemy of its wave has been born.
    while (game.game_battle_step == 0) {
        battle.steps(1);
        count();
    }
    EXPECT_EQ(kindTwo, 8);  // seconds 7 .. 56
    EXPECT_EQ(mixed, 0);
    EXPECT_FLOAT_EQ(game.battleData.hp_bs, 2.5f);
    EXPECT_FLOAT_EQ(game.battleData.atk_bs, 2.25f);
    EXPECT_TRUE(game.img_big_bo->activeSelf());
    battle.seconds(0.5f);
    count();
    EXPECT_EQ(mixed, 20);

    while (game.game_battle_step == 1) {
        battle.steps(1);
        count();
    }
    EXPECT_EQ(game.game_battle_step, 2);
    EXPECT_EQ(kindTwo, 16);
    // A thousand steps are 20 s, long enough for two more of the seven-second spawns if the
    // schedule were still running.
    for (int i = 0; i < 1000; ++i) {
        battle.steps(1);
        count();
    }
    EXPECT_EQ(kindTwo, 16);
    EXPECT_EQ(mixed, 20);
    EXPECT_EQ(game.game_battle_step, 2);
    EXPECT_FLOAT_EQ(game.battleData.hp_bs, 2.5f);
    EXPECT_FALSE(CsvManager::Instance()->hasDataError());
}

// The magnet comes every 60 s, by stage and endless alike.
TEST(BattleLoop, AMagnetDropsEveryMinute) {
    const struct {
        const char* what;
        int fightIndex;
        bool debug;
    } cases[] = {{"stage", 0, false}, {"endless", 100, true}};
    // Each case keeps ordinary waves out in its own way: the stage through its quiet table, the
    // endless battle through debug mode.
    for (const auto& c : cases) {
        BattleHarness battle(quietFourMinutes());
        battle.startBattle(c.fightIndex, c.debug);
        battle.placeHero(kFarAway);
        // The checks stand half a second either side of each mark, at 59.5, 60.5, 119.5 and 120.5
        // s. The hero is far off, so the first magnet stays on the ground and the count can reach
        // two.
        battle.seconds(59.5f);
        EXPECT_EQ(magnets(battle), 0) << c.what;
        battle.seconds(1.0f);
        EXPECT_EQ(magnets(battle), 1) << c.what;
        battle.seconds(59.0f);
        EXPECT_EQ(magnets(battle), 1) << c.what;
        battle.seconds(1.0f);
        EXPECT_EQ(magnets(battle), 2) << c.what;
    }
}

TEST(BattleLoop, TheMagnetKeepsComingDuringTheResultDelay) {
    for (auto state : {UI_Game::WinType::Win, UI_Game::WinType::Lose}) {
        BattleHarness battle;
        openQuiet(battle);
        battle.placeHero(kFarAway);
        UI_Game& game = battle.game();
        game.game_is_win = state;
        // One step of 0.02 s carries 59.99 over the 60 s mark.
        game.drop_time = 59.99f;
        battle.steps(1);
        EXPECT_EQ(magnets(battle), 1) << static_cast<int>(state);
        EXPECT_EQ(game.game_is_win, state);
    }
}

// A win or a fall is handed on after one second of steps (51 of them, the timer in single precision):
// a fall opens the revive offer while ads run and no revive was used, the end screen otherwise.
TEST(BattleLoop, ResultsAreHandedOnAfterOneSecond) {
    const struct {
        const char* what;
        UI_Game::WinType state;
        bool noAds;
        int reviveUsed;
        bool offersRevive;
        // Count in the revive case means undecided: the battle is neither won nor lost until the
        // offer is answered.
        App::Result_type result;
    } cases[] = {
        {"win", UI_Game::WinType::Win, false, 0, false, App::Result_type::Win},
        {"fall", UI_Game::WinType::Lose, false, 0, true, App::Result_type::Count},
        {"fall without ads", UI_Game::WinType::Lose, true, 0, false, App::Result_type::Lose},
        {"second fall", UI_Game::WinType::Lose, false, 1, false, App::Result_type::Lose},
    };
    for (const auto& c : cases) {
        BattleHarness battle;
        openQuiet(battle);
        App& app = battle.app();
        UI_Game& game = battle.game();
        App::is_no_ads = c.noAds;
        battle.hero().can_relive = c.reviveUsed;
        game.game_is_win = c.state;
        game.counter_win = 0.0f;

        battle.steps(50);
        EXPECT_EQ(game.game_is_win, c.state) << c.what;
        EXPECT_FALSE(app.ui_end->gameObject().activeSelf()) << c.what;
        EXPECT_FALSE(app.ui_relive->gameObject().activeSelf()) << c.what;
        battle.steps(1);
        // Count marks a result as handed on, and the timer is back at zero, ready for another fall
        // after a revival.
        EXPECT_EQ(game.game_is_win, UI_Game::WinType::Count) << c.what;
        EXPECT_FLOAT_EQ(game.counter_win, 0.0f) << c.what;
        EXPECT_EQ(app.ui_relive->gameObject().activeSelf(), c.offersRevive) << c.what;
        EXPECT_EQ(app.ui_end->gameObject().activeSelf(), !c.offersRevive) << c.what;
        EXPECT_EQ(App::game_result, c.result) << c.what;
    }
}

TEST(BattleLoop, PauseWorksOnlyWhileTheBattleRuns) {
    BattleHarness battle;
    openQuiet(battle);
    UI_Game& game = battle.game();
    engine::GameObject& pause = battle.app().ui_pause->gameObject();
    // Count is refused too, since a result has then been handed on and another screen may be up.
    // None comes last as the one state that opens the pause.
    for (auto state :
         {UI_Game::WinType::Win, UI_Game::WinType::Lose, UI_Game::WinType::Count, UI_Game::WinType::None}) {
        pause.setActive(false);
        game.game_is_win = state;
        game.btnPause();
        EXPECT_EQ(pause.activeSelf(), state == UI_Game::WinType::None) << static_cast<int>(state);
    }
}

TEST(BattleLoop, LifeAndCoinsShowAndARevivalRefillsLife) {
    BattleHarness battle;
    openQuiet(battle);
    UI_Game& game = battle.game();
    // Damage taken is what is stored, and life is worked out from it: 120 - 47 = 73 of 120.
    App::base_hp_add = 120;
    App::game_del_hp = 47;
    App::game_get_money = 33;
    game.dealUI();
    EXPECT_EQ(game.txt_role_hp->text, "73/ 120");
    EXPECT_FLOAT_EQ(game.img_hp->fillAmount, 73.0f / 120.0f);
    EXPECT_EQ(game.txt_get_hun->text, "33");

    game.game_is_win = UI_Game::WinType::Count;
    // roleRelive has to bring the display up to date as well: the test does not call dealUI again,
    // yet text and bar must show full life.
    game.roleRelive();
    EXPECT_EQ(game.game_is_win, UI_Game::WinType::None);
    EXPECT_EQ(App::game_del_hp, 0);
    EXPECT_EQ(game.txt_role_hp->text, "120/ 120");
    EXPECT_FLOAT_EQ(game.img_hp->fillAmount, 1.0f);
}

// Only tagged direct children of each layer go, by the layer's own list; inactive skill icons are
// the bar's spares and stay.
TEST(BattleLoop, CleaningRemovesTheBattlesObjectsByLayerAndTag) {
    BattleHarness battle;
    openQuiet(battle);
    UI_Game& game = battle.game();
    engine::Scene& scene = battle.scene();
    // The same tag is tried in several layers because the answer depends on both: efx goes from
    // sp_layer and hun_layer but stays in bullet_layer, and item goes only from hun_layer.
    const struct {
        engine::GameObject* layer;
        const char* tag;
        bool removed;
    } cases[] = {
        {game.sp_layer, "efx", true},        {game.sp_layer, "game_enemy", true},
        {game.sp_layer, "js_hand", true},    {game.sp_layer, "bullet", false},
        {game.sp_layer, "item", false},      {game.bullet_layer, "bullet", true},
        {game.bullet_layer, "efx", false},   {game.hun_layer, "item", true},
        {game.hun_layer, "jianshu", true},   {game.hun_layer, "efx", true},
        {game.hun_layer, "fuzhou", true},    {game.hun_layer, "js_hand", true},
        {game.hun_layer, "toward", true},    {game.hun_layer, "num", false},
        {game.hun_layer, "Untagged", false}, {game.num_layer, "num", true},
        {game.num_layer, "item", false},
    };
    // Filled in the order of cases, so that one index finds both the object and the answer
    // expected.
    std::vector<engine::GameObject*> made;
    for (const auto& c : cases) {
        engine::GameObject* o = scene.createObject("probe", c.layer);
        o->setTag(c.tag);
        made.push_back(o);
    }
    // The tagged object sits one level down under an untagged holder, so a search through all
    // descendants would wrongly take it.
    engine::GameObject* holder = scene.createObject("holder", game.sp_layer);
    engine::GameObject* nested = scene.createObject("nested", holder);
    nested->setTag("game_enemy");
    engine::GameObject* icon = scene.createObject("icon", game.skill_content);
    engine::GameObject* spare = scene.createObject("spare", game.skill_content);
    spare->setActive(false);
    game.boss1_layer->setActive(true);

    game.cleanGame();
    // No step runs after cleanGame, so the objects can still be asked whether their destruction
    // was requested.
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->isDestroyRequested(), cases[i].removed)
            << cases[i].layer->name() << " " << cases[i].tag;
    EXPECT_FALSE(holder->isDestroyRequested());
    EXPECT_FALSE(nested->isDestroyRequested());
    EXPECT_TRUE(icon->isDestroyRequested());
    EXPECT_FALSE(spare->isDestroyRequested());
    EXPECT_FALSE(game.boss1_layer->activeSelf());
}

// Debug mode: a two-second clock, no waves, then the boss.
TEST(BattleLoop, DebugModeCallsTheBossAfterTwoSecondsIntoAnEmptyArena) {
    BattleHarness battle;
    battle.startBattle(0, true);
    UI_Game& game = battle.game();
    EXPECT_EQ(game.txt_time->text, "00:02");
    std::vector<int> kinds;
    int bossStep = 0;
    // Counts from 2 because startBattle ran step 1, and goes on to 150, well past the call at step
    // 102, to catch a second boss or a late wave.
    for (int step = 2; step <= 150; ++step) {
        battle.steps(1);
        for (const engine::GameObject* b : newBirths(game)) {
            kinds.push_back(bornIndex(b));
            bossStep = step;
        }
    }
    EXPECT_EQ(kinds, std::vector<int>{50});
    EXPECT_EQ(bossStep, 2 * 51);
    EXPECT_EQ(game.add_enemy_count0 + game.add_enemy_count1, 0);
    EXPECT_EQ(game.game_battle_step, 0);
}

// Endless: no clock, and a boss at the end of each of the first four minutes only.
TEST(BattleLoop, EndlessBattlesHaveNoClockAndFourBosses) {
    BattleHarness battle;
    battle.startBattle(100);
    battle.placeHero(kFarAway);
    UI_Game& game = battle.game();
    EXPECT_FALSE(game.img_time->activeSelf());
    newBirths(game);
    for (int minute = 1; minute <= 6; ++minute) {
        game.counter_step_time = 59.99f;  // straight to the end of the minute
        battle.steps(1);
        EXPECT_EQ(game.game_battle_step, minute);
        // The numbers grow with each minute: the first ends with 100|20, the sixth with 350|70.
        EXPECT_EQ(game.battleData.add_num0,
                  std::to_string(50 * (minute + 1)) + "|" + std::to_string(10 * (minute + 1)));
        int bosses = 0;
        for (const engine::GameObject* b : newBirths(game)) {
            // Kinds below 50 are the ordinary enemies of the waves; the bosses run from 50 to 53,
            // the range checked next.
            if (bornIndex(b) < 50) continue;
            EXPECT_LE(bornIndex(b), 53);
            ++bosses;
        }
        EXPECT_EQ(bosses, minute <= 4 ? 1 : 0) << minute;
        // The banner is due at minutes 3 and 6. The two seconds at the end of each round let it go
        // down, or minute 4 could still find it up.
        EXPECT_EQ(game.img_big_bo->activeSelf(), minute % 3 == 0) << minute;
        EXPECT_FALSE(game.img_time->activeSelf());
        battle.seconds(2.0f);  // the banner has gone again
    }
}

}  // namespace
