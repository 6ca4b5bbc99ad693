/*
 * Checks how a step's data cells become enemy births: cell parsing, paced streams, endless growth,
 * big waves with their banner, the crowd cap, templates and tables. Most tests open a battle
 * through BattleHarness, overwrite battleData or the clock, drive UI_Game by direct calls or by
 * frames, and read the outcome through newBirths(). That helper renames what it returns, so a call
 * before the measured part discards older births and a later one yields just the new. The
 * generator is seeded where exact draws matter; elsewhere sets and totals are compared, which do
 * not depend on the draw order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleData.h"
#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "engine/Random.h"
#include "unit/battle/WaveTestKit.h"
#include "unit/support/BattleHarness.h"

namespace {

using wave_kit::bornIndex;
using wave_kit::newBirths;

// Sets the mixed-count cell alone, which is enough for the list, total and single-place functions
// compared below.
BattleData withCounts(std::string add_num0) {
    BattleData data;
    data.add_num0 = std::move(add_num0);
    return data;
}

TEST(WaveSchedule, PaceAndCountCellsSplitAtTheBar) {
    BattleData data;
    // The index picks the part of the cell: 0 gives 2 and 1 gives 3. An index past the last part
    // or below zero gives -1, and a cell of "x" gives -1 for either part.
    data.add_time0 = "2|3";
    data.add_time1 = "x";
    EXPECT_EQ(data.getAddEnemyTime0(0), 2);
    EXPECT_EQ(data.getAddEnemyTime0(1), 3);
    EXPECT_EQ(data.getAddEnemyTime0(2), -1);
    EXPECT_EQ(data.getAddEnemyTime0(-1), -1);
    EXPECT_EQ(data.getAddEnemyTime1(0), -1);
    EXPECT_EQ(data.getAddEnemyTime1(1), -1);

    engine::Random::setSeed(3);
    std::vector<int> kinds = withCounts("3|2").getAddEnemyNum0();
    // The list comes shuffled, so it is sorted before comparing: "3|2" means three of kind 0 and
    // two of kind 1, five in total.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(withCounts("3|2").mixedCount(), 5);
    EXPECT_TRUE(withCounts("x").getAddEnemyNum0().empty());
    EXPECT_EQ(withCounts("x").mixedCount(), 0);
}

// The spawner's draw of one place must be the design's fresh list exactly: the same kind at every
// place, the same draws taken from the process-wide generator, also after a longer list.
TEST(WaveSchedule, OnePlaceOfTheShuffleIsTheFreshListsAndDrawsTheSameNumbers) {
    // Kept across all cells and seeds on purpose: "3|2" with its 5 places runs on the buffer last
    // used for 420, so leftovers of a longer list would show as a wrong kind.
    std::vector<int> scratch;
    for (const char* cell : {"350|70", "3|2", "0|7", "1|0", "50|10"}) {
        const BattleData data = withCounts(cell);
        for (int seed : {11, 12}) {
            engine::Random::setSeed(seed);
            const std::vector<int> fresh = data.getAddEnemyNum0();
            // The next number after the list serves as a fingerprint of the generator: one draw
            // more or fewer in addEnemyNum0At() would give different bits below.
            const uint32_t after = engine::Random::bits();
            for (int place = 0; place < data.mixedCount(); ++place) {
                // Each place is asked from the same starting state as the fresh list, because one
                // call has to take all the draws of the full shuffle.
                engine::Random::setSeed(seed);
                ASSERT_EQ(data.addEnemyNum0At(place, scratch), fresh[static_cast<size_t>(place)])
                    << cell << " at " << place;
                ASSERT_EQ(engine::Random::bits(), after) << cell;
            }
        }
    }
    // Guards the comparison above against both sides agreeing on an unshuffled list, which would
    // be fifty 0s followed by ten 1s.
    engine::Random::setSeed(5);
    const std::vector<int> big = withCounts("50|10").getAddEnemyNum0();
    EXPECT_FALSE(std::is_sorted(big.begin(), big.end()));
}

// One stream in an arena without a schedule: CreateEnemy() called once per 0.02 s, births counted as
// they appear. Each burst is (seconds after the step began, enemies).
struct StreamCase {
    const char* what;
    const char* add_num0;
    const char* add_time0;
    int add_num1;
    const char* add_time1;
    // Times are compared within 0.1 s, sizes exactly. An empty list means the stream must stay
    // silent.
    std::vector<std::pair<float, int>> bursts;
    std::set<int> kinds;
};

TEST(WaveSchedule, StreamsBringTheirBurstsAtTheirPace) {
    // A pace cell reads seconds|enemies. The mixed stream cuts its last burst to what is left: 5
    // births by twos come as 2, 2, 1. The kind-2 stream does not: a count of 5 by twos comes as
    // three full bursts, 6 births. A stream lacking either its count or its pace brings nothing.
    const StreamCase cases[] = {
        {"3|2 every 2|2", "3|2", "2|2", 0, "x", {{2.0f, 2}, {4.0f, 2}, {6.0f, 1}}, {0, 1}},
        {"kind 2: 5 at 3|2", "x", "x", 5, "3|2", {{3.0f, 2}, {6.0f, 2}, {9.0f, 2}}, {2}},
        {"only kind 1", "0|3", "1|3", 0, "x", {{1.0f, 3}}, {1}},
        {"no mixed count", "x", "1|5", 0, "x", {}, {}},
        {"no mixed pace", "4|4", "x", 0, "x", {}, {}},
        {"no kind-2 pace", "x", "x", 4, "x", {}, {}},
    };
    BattleHarness battle;
    battle.startBattle(0, true);
    UI_Game& game = battle.game();
    newBirths(game);
    for (const StreamCase& c : cases) {
        game.battleData.add_num0 = c.add_num0;
        game.battleData.add_time0 = c.add_time0;
        game.battleData.add_num1 = c.add_num1;
        game.battleData.add_time1 = c.add_time1;
        // Without this reset a case would inherit the elapsed time and the births already made by
        // the previous one.
        game.counter_add_enemy0 = game.counter_add_enemy1 = 0.0f;
        game.add_enemy_count0 = game.add_enemy_count1 = 0;

        std::vector<std::pair<float, int>> bursts;
        std::set<int> kinds;
        // 600 steps are 12 s, well past the last expected burst at 9 s, so a stream that fails to
        // stop is caught by the burst count.
        for (int step = 1; step <= 600; ++step) {
            game.CreateEnemy();
            const auto births = newBirths(game);
            if (births.empty()) continue;
            bursts.emplace_back(0.02f * static_cast<float>(step), static_cast<int>(births.size()));
            for (const engine::GameObject* b : births)
                kinds.insert(bornIndex(b));
        }
        // Must be fatal: the loop below indexes both lists by the same i.
        ASSERT_EQ(bursts.size(), c.bursts.size()) << c.what;
        for (size_t i = 0; i < bursts.size(); ++i) {
            EXPECT_NEAR(bursts[i].first, c.bursts[i].first, 0.1f) << c.what << " burst " << i;
            EXPECT_EQ(bursts[i].second, c.bursts[i].second) << c.what << " burst " << i;
        }
        EXPECT_EQ(kinds, c.kinds) << c.what;
    }
}

// Expected cells for one step, where the minute number is step + 1. Step 3 is minute 4: 50 * 4 and
// 10 * 4 give "200|40", and the pace is 4 a second. The kind-2 count follows the minute but stops
// at 20, as step 25 shows. Strength is 1.5 * step and at least 1, so step 0 gives 1 and step 3
// gives 4.5.
struct EndlessCase {
    int step;
    const char* add_num0;
    int add_num1;
    float strength;
    const char* add_time0;
    const char* big_bo_num;
};

TEST(WaveSchedule, EndlessMinutesGrowFromTheMinuteNumber) {
    const EndlessCase cases[] = {
        {0, "50|10", 1, 1.0f, "1|1", "x"},        {1, "100|20", 2, 1.5f, "1|2", "x"},
        {3, "200|40", 4, 4.5f, "1|4", "120"},     {6, "350|70", 7, 9.0f, "1|7", "120"},
        {25, "1300|260", 20, 37.5f, "1|26", "x"},
    };
    BattleHarness battle;
    battle.startBattle(100, true);
    UI_Game& game = battle.game();
    // The endless clock starts at 0, whereas a stage starts at 60 per step, as the table test
    // below checks.
    EXPECT_EQ(game.GameTime, 0);
    EXPECT_EQ(game.max_step_count, UI_Game::kEndlessSteps);
    for (const EndlessCase& c : cases) {
        game.game_battle_step = c.step;
        // Dirty values for the call to clear; left in place, they would bring the new step's first
        // burst early and count old births against it.
        game.counter_add_enemy0 = game.counter_add_enemy1 = 0.5f;
        game.add_enemy_count0 = game.add_enemy_count1 = 3;
        game.dealBattleData_wujin(false);
        const BattleData& d = game.battleData;
        EXPECT_EQ(d.add_num0, c.add_num0) << c.step;
        EXPECT_EQ(d.add_num1, c.add_num1) << c.step;
        EXPECT_FLOAT_EQ(d.hp_bs, c.strength) << c.step;
        EXPECT_FLOAT_EQ(d.atk_bs, c.strength) << c.step;
        EXPECT_EQ(d.add_time0, c.add_time0) << c.step;
        EXPECT_EQ(d.add_time1, "3|1") << c.step;
        EXPECT_EQ(d.big_bo_num, c.big_bo_num) << c.step;
        EXPECT_EQ(game.counter_add_enemy0 + game.counter_add_enemy1, 0.0f) << c.step;
        EXPECT_EQ(game.add_enemy_count0 + game.add_enemy_count1, 0) << c.step;
    }
}

// Big waves in an empty arena: births counted frame by frame after the wave starts.
TEST(WaveSchedule, BigWavesComeInTensATenthOfASecondApart) {
    BattleHarness battle;
    battle.startBattle(0, true);
    UI_Game& game = battle.game();
    game.GameTime = 100000;  // no boss
    newBirths(game);

    // Only whole tens are born: 125 gives 12 bursts of 10, and the remaining 5 never come.
    game.battleData.big_bo_num = "125";
    game.dealBigBo();
    EXPECT_TRUE(game.img_big_bo->activeSelf());
    std::vector<int> burstFrames;
    // Twelve bursts 5 frames apart span 55 frames, so 80 leave room for an unwanted thirteenth to
    // show.
    for (int frame = 1; frame <= 80; ++frame) {
        battle.frame();
        const auto births = newBirths(game);
        if (births.empty()) continue;
        EXPECT_EQ(births.size(), 10u) << "frame " << frame;
        for (const engine::GameObject* b : births)
            EXPECT_TRUE(bornIndex(b) == 0 || bornIndex(b) == 1);
        burstFrames.push_back(frame);
    }
    ASSERT_EQ(burstFrames.size(), 12u);
    for (size_t i = 1; i < burstFrames.size(); ++i)
        EXPECT_EQ(burstFrames[i] - burstFrames[i - 1], 5) << "burst " << i;

    // A wave below ten raises the banner yet brings no enemy, while "x" does neither.
    for (const char* small : {"5", "x"}) {
        // The banner is hidden first, so that one left over from the previous wave cannot pass for
        // a new one.
        game.img_big_bo->setActive(false);
        game.battleData.big_bo_num = small;
        game.dealBigBo();
        EXPECT_EQ(game.img_big_bo->activeSelf(), std::string(small) == "5") << small;
        battle.seconds(2.0f);
        EXPECT_TRUE(newBirths(game).empty()) << small;
    }
}

TEST(WaveSchedule, BannerRisesHoldsASecondAndSinks) {
    BattleHarness battle;
    battle.startBattle(0, true);
    UI_Game& game = battle.game();
    engine::GameObject& banner = *game.img_big_bo;
    EXPECT_EQ(banner.localPosition(), engine::Vec3(424.0f, -586.0f, 0.0f));
    EXPECT_FALSE(banner.activeSelf());

    // A count of 5 shows the banner without any births. The checks fall at 0.3 s (risen), 1.1 s
    // (still up) and 1.6 s (hidden, back at its starting height).
    game.battleData.big_bo_num = "5";
    game.dealBigBo();
    battle.seconds(0.3f);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_FLOAT_EQ(banner.localPosition().y, -70.0f);
    EXPECT_FLOAT_EQ(banner.localPosition().x, 424.0f);
    battle.seconds(0.8f);
    EXPECT_FLOAT_EQ(banner.localPosition().y, -70.0f);  // still held
    battle.seconds(0.5f);
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_FLOAT_EQ(banner.localPosition().y, -586.0f);
}

TEST(WaveSchedule, BirthsAreLaidOnTheGroundLayerAndBossesThreeTimesAsLarge) {
    BattleHarness battle;
    battle.startBattle(0, true);
    UI_Game& game = battle.game();
    game.GameTime = 100000;
    newBirths(game);

    const engine::Vec3 at{1.5f, -2.0f, 0.0f};
    // An ordinary birth keeps the template's scale; index 51 is a boss, whose x and y scale become
    // 3 while z stays 1. The checks below rely on births being listed in the order of these calls.
    game.addEnemyBorn(1, at);
    game.addEnemyBorn(51, at);
    const auto births = newBirths(game);
    ASSERT_EQ(births.size(), 2u);
    EXPECT_EQ(births[0]->parent(), game.hun_layer.get());
    EXPECT_EQ(births[0]->localPosition(), at);
    EXPECT_EQ(bornIndex(births[0]), 1);
    EXPECT_EQ(births[0]->localScale(), game.efx_born->localScale());
    EXPECT_EQ(bornIndex(births[1]), 51);
    EXPECT_EQ(births[1]->localScale(), engine::Vec3(3.0f, 3.0f, 1.0f));
}

// An endless crowd stops growing at its cap: the waves' births are skipped there (a boss still comes),
// and begin again once the crowd thins. A stage battle has no such cap.
TEST(WaveSchedule, AnEndlessCrowdAtItsCapTakesNoMoreBirthsButAStageDoes) {
    BattleHarness battle;
    const engine::Vec3 at{1.5f, -2.0f, 0.0f};
    for (const int fight : {100, 0}) {
        battle.startBattle(fight, true);
        UI_Game& game = battle.game();
        game.GameTime = 100000;
        // Enemies are added directly, without a birth effect, so the crowd is at its cap at once
        // and no frame has to run.
        for (int i = 0; i < UI_Game::kMostAliveEndless; ++i)
            game.addGameEnemy(0, at);
        newBirths(game);
        game.addEnemyBorn(0, at);
        game.addEnemyBorn(UI_Game::kBossBase, at);
        const auto births = newBirths(game);
        if (fight == 0) {
            EXPECT_EQ(births.size(), 2u) << "a stage battle takes every birth";
            continue;
        }
        ASSERT_EQ(births.size(), 1u) << "only the boss is born at the cap";
        EXPECT_EQ(bornIndex(births[0]), UI_Game::kBossBase);
        (*game.sp_layer->children().begin())->destroy();
        // No frame runs after the destroy() above, so the freed place must count at once, and the
        // boss birth still pending must not take it.
        game.addEnemyBorn(0, at);
        EXPECT_EQ(newBirths(game).size(), 1u) << "one under the cap, the next birth comes";
    }
}

// The template of an enemy by stage, or from the matching kinds of the first three stages when endless.
TEST(WaveSchedule, EnemiesComeFromTheirStagesTemplates) {
    BattleHarness battle;
    battle.startBattle(1, true);
    UI_Game& game = battle.game();
    const engine::Vec3 at{2.0f, 1.0f, 0.0f};

    // Templates lie three to a stage, so kind 2 of stage 1 is 1 * 3 + 2 = 5. Its data row is the
    // kind itself, while a boss reads row 3, after the rows of the three kinds.
    EnemyGame& walker = battle.spawnEnemy(2, at);
    EXPECT_EQ(walker.gameObject().name(), game.sp_enemy[5]->name());
    EXPECT_EQ(walker.enemy_data_index, 2);
    EXPECT_EQ(walker.gameObject().localPosition(), at);
    EnemyGame& boss = battle.spawnEnemy(52, at);
    EXPECT_EQ(boss.gameObject().name(), game.sp_boss[2]->name());
    EXPECT_EQ(boss.enemy_data_index, 3);

    battle.startBattle(101, true);
    std::set<std::string> looks;
    // Kind 1 may look like template 1, 4 or 7. If the three are drawn evenly, 30 spawns miss one
    // of them about twice in 100000 runs.
    for (int i = 0; i < 30; ++i) {
        EnemyGame& e = battle.spawnEnemy(1, at);
        EXPECT_EQ(e.enemy_data_index, 1);
        looks.insert(e.gameObject().name());
    }
    EXPECT_EQ(looks, (std::set<std::string>{game.sp_enemy[1]->name(), game.sp_enemy[4]->name(),
                                            game.sp_enemy[7]->name()}));
}

// Stage 2's tables by its stars: 6, 7, 8 (and 8 for any later win); table 12 for endless enemies. Each
// fixture table tells itself apart by its length, its first multiplier and its enemies' life.
TEST(WaveSchedule, TablesAreNumberedByStageAndStars) {
    GameHarness::Options options;
    // Table t gets t - 5 steps, an hp_bs of t and enemy life from 100 * t: table 7 has 2 steps,
    // multiplier 7 and life 700. A battle that paired the wrong step and enemy tables would fail
    // on one of these marks.
    for (int t = 6; t <= 8; ++t) {
        wave_kit::Step step = wave_kit::quietStep();
        step[2] = std::to_string(t);
        options.tables["battle" + std::to_string(t) + ".csv"] =
            wave_kit::battleTable(std::vector<wave_kit::Step>(static_cast<size_t>(t - 5), step));
        options.tables["enemy" + std::to_string(t) + ".csv"] = wave_kit::enemyTable(100 * t);
    }
    options.tables["enemy12.csv"] = wave_kit::enemyTable(1200);
    BattleHarness battle(options);
    battle.boot();

    const struct {
        int stars;
        int table;
    } cases[] = {{0, 6}, {1, 7}, {2, 8}, {5, 8}};
    for (const auto& c : cases) {
        // The stars are set before the battle starts, since starting it is what picks the table.
        App::setSmallGkStar(2, c.stars);
        battle.startBattle(2);
        UI_Game& game = battle.game();
        EXPECT_FLOAT_EQ(game.battleData.hp_bs, static_cast<float>(c.table)) << c.stars;
        EXPECT_EQ(game.max_step_count, c.table - 5) << c.stars;
        EXPECT_EQ(game.GameTime, 60 * (c.table - 5)) << c.stars;
        ASSERT_EQ(game.enemyDataList.size(), 4u) << c.stars;
        EXPECT_EQ(game.enemyDataList[0].en_hp, 100 * c.table) << c.stars;
        // The last row's life differs from the first by 3, which proves that the rows are read
        // separately.
        EXPECT_EQ(game.enemyDataList[3].en_hp, 100 * c.table + 3) << c.stars;
        EXPECT_EQ(game.enemyDataList[3].en_atk, 5) << c.stars;
        EXPECT_FLOAT_EQ(game.enemyDataList[3].speed_max, 1.5f) << c.stars;
    }
    battle.startBattle(100);
    EXPECT_EQ(battle.game().enemyDataList[0].en_hp, 1200);
    EXPECT_FALSE(CsvManager::Instance()->hasDataError());
}

}  // namespace
