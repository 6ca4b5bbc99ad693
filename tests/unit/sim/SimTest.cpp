/*
 * Tests the headless battle simulator from its command line to its JSON reports. Arguments go
 * through SimOptions into a SimRunner, which plays one battle per seed and reports it as JSON; the
 * helpers at the top wrap that path so that a test gives flags and a seed and reads fields. The
 * choice policy and the kiting bot are also tested alone, on hand-made offers and views without a
 * battle. Painted art is shared between runs, while each call of play builds its own runner.
 * Comparisons of whole reports must first drop the step timings, which depend on the machine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/CsvTable.h"
#include "engine/Json.h"
#include "sim/BattleSim.h"
#include "sim/BattleView.h"
#include "sim/ChoicePolicy.h"
#include "sim/KiteBot.h"
#include "sim/SimOptions.h"
#include "sim/SimRunner.h"
#include "skills/SkillAll.h"
#include "unit/battle/QuietBattle.h"
#include "unit/platform/TempDir.h"

namespace {

// Painting takes a good part of a boot and never changes: one copy for every run of this file.
const sim::BattleSim::Art& art() {
    // A function-local static is painted on first use, so tests that need no battle don't pay for
    // it.
    static const sim::BattleSim::Art painted = sim::BattleSim::Art::paint();
    return painted;
}

// Takes the flags without a program name and puts one in front, because parsing expects the usual
// argv layout. A refused flag is reported with EXPECT, since ASSERT can't be used in a function
// that returns a value; the test then goes on with whatever was parsed.
sim::SimOptions optionsFor(std::vector<const char*> args) {
    args.insert(args.begin(), "wuxia-sim");
    sim::SimOptions options;
    std::string error;
    EXPECT_TRUE(options.parse(static_cast<int>(args.size()), args.data(), error)) << error;
    return options;
}

engine::Json play(const std::vector<const char*>& args, uint32_t seed) {
    sim::SimRunner runner(optionsFor(args), art());
    return runner.runOne(seed).toJson();
}

// Binary mode keeps the \r\n line ends as they are, which the test that edits level.csv relies on
// to find its line.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A built-in table as columns of cells.
CsvTable::Columns builtInTable(const std::string& name) {
    // The cells are addressed column first, then row: table.at(column).at(row).
    CsvTable::Columns table;
    EXPECT_FALSE(CsvTable::read(readFile(std::string(WUXIA_DATA_DIR) + "/" + name), name, table));
    return table;
}

// Works on its own copy, so the caller's report keeps its timings.
engine::Json withoutTimes(engine::Json report) {
    report.erase("ms_per_step");
    return report;
}

}  // namespace

TEST(SimOptions, ParsesEveryFlag) {
    const sim::SimOptions o =
        optionsFor({"--fight",  "101",       "--stars",    "2",       "--seed",       "9",     "--runs",
                    "3",        "--minutes", "1.5",        "--debug", "--god",        "--bot", "kite",
                    "--choice", "greedy",    "--save-dir", "/tmp/x",  "--soak-every", "10"});
    EXPECT_EQ(o.fight, 101);
    EXPECT_EQ(o.stars, 2);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.runs, 3);
    EXPECT_TRUE(o.runsGiven);
    EXPECT_FLOAT_EQ(o.minutes, 1.5f);
    EXPECT_TRUE(o.debug);
    EXPECT_TRUE(o.god);
    EXPECT_EQ(o.bot, "kite");
    EXPECT_EQ(o.choice, "greedy");
    EXPECT_EQ(o.saveDir, "/tmp/x");
    EXPECT_FLOAT_EQ(o.soakEvery, 10.0f);
}

// Besides values out of range, the list holds a flag without its value (--seed at the end) and a
// flag that doesn't exist (--frames). A refusal must also leave a message in error.
TEST(SimOptions, RefusesBadValues) {
    const std::vector<std::vector<const char*>> bad = {
        {"--fight", "4"},   {"--fight", "99"},    {"--stars", "4"},     {"--stars", "-1"},
        {"--runs", "0"},    {"--minutes", "0"},   {"--minutes", "abc"}, {"--seed", "-3"},
        {"--bot", "chase"}, {"--choice", "best"}, {"--seed"},           {"--frames", "3"},
    };
    // The loop copies the arguments because the program name is inserted in front, which makes
    // args[1] the flag named in a failure.
    for (std::vector<const char*> args : bad) {
        args.insert(args.begin(), "wuxia-sim");
        sim::SimOptions options;
        std::string error;
        EXPECT_FALSE(options.parse(static_cast<int>(args.size()), args.data(), error)) << args[1];
        EXPECT_FALSE(error.empty()) << args[1];
    }
}

// Compares the full message, so a change of wording or of a limit has to be made here too.
// Infinity and NaN parse as floating-point numbers and have to be refused by the range check. The
// value after a flag may start with one dash, as in -2, and is then judged as a value, but --god
// after --runs counts as the next flag.
TEST(SimOptions, RefusesNonFiniteOrAbsurdValuesWithTheReason) {
    const struct {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--minutes", "inf"}, "--minutes wants a number of minutes above 0 and at most 1440, not 'inf'"},
        {{"--minutes", "nan"}, "--minutes wants a number of minutes above 0 and at most 1440, not 'nan'"},
        {{"--minutes", "-2"}, "--minutes wants a number of minutes above 0 and at most 1440, not '-2'"},
        {{"--minutes", "1e9"}, "--minutes wants a number of minutes above 0 and at most 1440, not '1e9'"},
        {{"--runs", "100001"}, "--runs wants 1..100000, not '100001'"},
        {{"--seed", "4294967295", "--runs", "2"},
         "--seed 4294967295 with --runs 2 runs past the largest seed"},
        {{"--bogus"}, "unknown flag --bogus"},
        {{"--runs", "--god"}, "--runs needs a value"},
        {{"--save-dir", ""}, "--save-dir wants a folder, not ''"},
        {{"--soak-every", "0"}, "--soak-every wants a number of minutes above 0 and at most 1440, not '0'"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "wuxia-sim");
        sim::SimOptions options;
        std::string error;
        EXPECT_FALSE(options.parse(static_cast<int>(args.size()), args.data(), error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
    // The largest values that still pass. Two runs from 4294967294 use that seed and 4294967295,
    // the last one that fits 32 bits; starting one higher would need a seed beyond it.
    EXPECT_FLOAT_EQ(optionsFor({"--minutes", "1440", "--seed", "4294967294", "--runs", "2"}).minutes,
                    1440.0f);
}

// A loadout is a comma-separated list of item:stars pairs kept in the order given, so 9:4 is item
// 9 with 4 stars. Elixirs are a plain list of numbers in which repeats are kept, as in 4,0,4.
TEST(SimOptions, ReadsTheHerosSetupAndTheTablesFolder) {
    const sim::SimOptions o = optionsFor(
        {"--loadout", "9:4,0:1,8:3", "--elixirs", "4,0,4", "--skill9", "3", "--data", "/tmp/tables"});
    ASSERT_EQ(o.hero.loadout.size(), 3u);
    EXPECT_EQ(o.hero.loadout[0].index, 9);
    EXPECT_EQ(o.hero.loadout[0].stars, 4);
    EXPECT_EQ(o.hero.loadout[2].index, 8);
    EXPECT_EQ(o.hero.loadout[2].stars, 3);
    EXPECT_EQ(o.hero.elixirs, (std::vector<int>{4, 0, 4}));
    EXPECT_EQ(o.hero.skill9, 3);
    EXPECT_EQ(o.dataDir, "/tmp/tables");
    EXPECT_TRUE(optionsFor({}).hero.empty());

    // Stars of 0 and 5 are refused, as are a missing star count, an empty entry after a trailing
    // comma and a fifth item. The last row holds two flags that are each fine alone: a hero's
    // setup can't be combined with a save folder.
    const std::vector<std::vector<const char*>> bad = {
        {"--loadout", "1:0"},
        {"--loadout", "1:5"},
        {"--loadout", "1"},
        {"--loadout", "-1:2"},
        {"--loadout", "1:2,"},
        {"--loadout", "1:2,2:2,3:2,4:2,5:2"},
        {"--loadout", ""},
        {"--elixirs", "1,,2"},
        {"--elixirs", "-1"},
        {"--elixirs", "a"},
        {"--skill9", "-1"},
        {"--data", ""},
        {"--skill9", "1", "--save-dir", "/tmp/x"},
    };
    for (std::vector<const char*> args : bad) {
        args.insert(args.begin(), "wuxia-sim");
        sim::SimOptions options;
        std::string error;
        EXPECT_FALSE(options.parse(static_cast<int>(args.size()), args.data(), error))
            << args[1] << " " << args[2];
        EXPECT_FALSE(error.empty()) << args[1];
    }
}

// Offers are built as indices into pool, while the expected answer is a position within the offer.
// The third case {0, 3, 1} offers skills 103, 100 and 108 and expects 1, the position of 100. The
// First policy answers 0 whatever is offered.
TEST(ChoicePolicy, GreedyTakesTheFirstOfItsOrderThatIsOffered) {
    auto skill = [](int index) {
        auto s = std::make_shared<SkillAll>();
        s->sk_index = index;
        return s;
    };
    const std::vector<std::shared_ptr<SkillAll>> pool = {skill(103), skill(108), skill(1),   skill(100),
                                                         skill(5),   skill(0),   skill(8),   skill(7),
                                                         skill(102), skill(6),   skill(101), skill(106)};
    struct Case {
        std::vector<size_t> offered;  // indices into pool
        size_t expected;              // index into offered
    };
    const std::vector<Case> cases = {
        {{0, 1, 2}, 2},    // sword skill 1 before defence
        {{2, 5}, 1},       // skill 0 before skill 1
        {{0, 3, 1}, 1},    // attack speed before defence
        {{0, 4}, 1},       // a new attack skill before move speed
        {{6, 7}, 1},       // the aura before invincibility
        {{8, 9}, 1},       // the orb before the attack bonus
        {{1, 6}, 1},       // invincibility before defence
        {{10, 11}, 0},     // nothing of the order: the first card
        {{10, 4, 11}, 1},  // coins and drops never before anything of the order
    };
    const sim::ChoicePolicy greedy(sim::ChoicePolicy::Kind::Greedy);
    const sim::ChoicePolicy first(sim::ChoicePolicy::Kind::First);
    for (const Case& c : cases) {
        // Holds plain pointers; pool owns the skills and outlives the loop.
        std::vector<const SkillAll*> offered;
        for (size_t k : c.offered)
            offered.push_back(pool[k].get());
        EXPECT_EQ(greedy.choose(offered), c.expected);
        EXPECT_EQ(first.choose(offered), 0u);
    }
}

// A bot's stick for one hero and the things around him.
class Kite : public ::testing::Test {
protected:
    engine::Vec2 steer() { return bot.steer(view); }
    void enemyAt(engine::Vec2 pos) { view.enemies.push_back({pos, false}); }

    // The bot remembers its chosen item between calls of steer, so a test that steers twice also
    // tests that memory. Each test gets a fresh bot and view.
    sim::KiteBot bot;
    sim::BattleView view;
};

TEST_F(Kite, RunsFromAnEnemyThatComesClose) {
    enemyAt({1.0f, 0.0f});
    const engine::Vec2 stick = steer();
    EXPECT_LT(stick.x, -0.9f);
    EXPECT_NEAR(stick.length(), 1.0f, 1e-4f);
}

// The stick is too short to move him but its direction still counts, so its sign turns him to the
// enemy while its length stays under 0.00001.
TEST_F(Kite, TurnsOnTheSpotToTheChaserWhenTheSwordsAreDue) {
    enemyAt({-1.0f, 0.0f});
    view.swords_due = true;
    const engine::Vec2 stick = steer();
    EXPECT_LT(stick.x, 0.0f);            // faces left, towards the enemy
    EXPECT_LT(stick.length(), 1.0e-5f);  // without a step
}

// The enemy stands on the inner side, so fleeing straight away from it would push the hero further
// out along x. The bot has to turn that into movement along y, without any outward part.
TEST_F(Kite, CirclesAlongTheRimInsteadOfRunningIntoIt) {
    view.hero = {19.5f, 0.0f};
    enemyAt({18.5f, 0.0f});
    const engine::Vec2 stick = steer();
    EXPECT_LE(stick.x, 0.0f);
    EXPECT_GT(std::fabs(stick.y), 0.5f);
}

// The item lies straight up, and so does the enemy added afterwards, closer than the item. The
// same bot must drop the item and run down.
TEST_F(Kite, WalksToANearItemOnlyWhenSafe) {
    view.items.push_back({0.0f, 3.0f});
    EXPECT_NEAR(steer().y, 1.0f, 1e-4f);
    enemyAt({0.0f, 1.0f});
    EXPECT_LT(steer().y, -0.9f);
}

// Two items at almost the same distance once held the hero between them for the rest of a battle.
TEST_F(Kite, KeepsWalkingToTheItemItChoseUntilItIsGone) {
    view.items = {{2.0f, 0.0f}, {-2.05f, 0.0f}};
    EXPECT_GT(steer().x, 0.9f);
    // From -0.1 the first item is 2.1 away and the other 1.95, so a bot that picked the nearest
    // item on each call would turn round here.
    view.hero = {-0.1f, 0.0f};  // now nearer the other one
    EXPECT_GT(steer().x, 0.9f);
    view.items = {{-2.05f, 0.0f}};  // picked up
    EXPECT_LT(steer().x, -0.9f);
}

// The nearest enemy is up and a little to the left. The stick goes mostly up, to reach its height,
// and keeps a small leftward part so that the hero faces it; the enemy at 12 has no say.
TEST_F(Kite, LinesUpWithTheNearestEnemyFacingIt) {
    enemyAt({-1.0f, 2.2f});
    enemyAt({12.0f, 0.0f});
    const engine::Vec2 stick = steer();
    EXPECT_LT(stick.x, 0.0f);
    EXPECT_GT(stick.y, 0.9f);
}

// A sleeping lurker far off would keep the stage from being won.
TEST_F(Kite, WalksToAFarEnemyWhenTheFieldIsQuiet) {
    // Both enemies are far away, and the one at 9 is nearer than the one at 12, so the walk goes
    // left.
    enemyAt({-9.0f, 0.0f});
    enemyAt({12.0f, 0.0f});
    const engine::Vec2 stick = steer();
    EXPECT_LT(stick.x, -0.99f);
}

// The quiet battle must bear no enemies of its own, because the births are counted exactly: one
// ordinary, twenty of the big wave and one boss make 22. Their order matters too, as the wave is
// checked at positions 1 to 20.
TEST(EnemyBornHook, TellsEveryBirthAndMarksOnlyTheBigWave) {
    BattleHarness battle;
    openQuietBattle(battle);
    std::vector<std::pair<int, bool>> births;
    // The hook keeps a reference to births, which must stay alive while the battle runs.
    battle.game().onEnemyBorn = [&births](int index, bool bigWave) { births.emplace_back(index, bigWave); };

    battle.game().addEnemyBorn(1, {});
    // The wave's size is text, as it comes from a table.
    battle.game().battleData.big_bo_num = "20";
    battle.game().dealBigBo();
    // Gives the wave time to be born before the boss is added, so that the boss comes last.
    battle.seconds(0.5f);
    battle.game().addEnemyBorn(UI_Game::kBossBase, {});

    ASSERT_EQ(births.size(), 22u);
    EXPECT_EQ(births.front(), std::make_pair(1, false));
    for (size_t k = 1; k <= 20; ++k) {
        EXPECT_TRUE(births[k].second) << k;
        EXPECT_LT(births[k].first, 2) << k;
    }
    EXPECT_EQ(births.back(), std::make_pair(UI_Game::kBossBase, false));
}

// Compares whole reports as text, so one differing draw anywhere in the battle shows up. Choosing
// skills at random puts the policy's own draws under the seed as well. The second half guards
// against a seed that is ignored.
TEST(BattleSim, SameSeedSameBattleOtherSeedOtherBattle) {
    const std::vector<const char*> args = {"--fight", "0",    "--minutes", "1",
                                           "--bot",   "kite", "--choice",  "random"};
    const engine::Json a = withoutTimes(play(args, 5));
    const engine::Json b = withoutTimes(play(args, 5));
    EXPECT_EQ(a.dump(), b.dump());
    EXPECT_NE(a.dump(), withoutTimes(play(args, 6)).dump());
}

// The god flag keeps the hero alive to the time limit, which makes the result and the length
// predictable: 1.5 minutes are 90 seconds.
TEST(BattleSim, ReportHasItsFieldsAndTheyAddUp) {
    const engine::Json r =
        play({"--fight", "0", "--minutes", "1.5", "--bot", "kite", "--choice", "greedy", "--god"}, 3);
    EXPECT_EQ(r["fight"], 0);
    EXPECT_EQ(r["stars"], 0);
    EXPECT_EQ(r["seed"], 3);
    EXPECT_EQ(r["result"], "timeout");
    EXPECT_DOUBLE_EQ(r["seconds"].get<double>(), 90.0);
    EXPECT_TRUE(r["boss_born_at"].is_null());
    EXPECT_TRUE(r["level"].is_number_integer());
    EXPECT_GE(r["level"].get<int>(), 1);
    EXPECT_TRUE(r["coins"].is_number_integer());
    ASSERT_TRUE(r["skills"].is_array());
    ASSERT_FALSE(r["skills"].empty());
    EXPECT_EQ(r["skills"][0]["index"], 0);  // every battle starts with the flying swords
    EXPECT_TRUE(r["skills"][0]["level"].is_number_integer());
    // Every attack skill's damage under its index, learned or not; the swords have killed.
    std::set<int> learned;
    for (const engine::Json& skill : r["skills"])
        learned.insert(skill["index"].get<int>());
    // The keys "0" to "9" are present whether or not the skill was learned, so a reader of the
    // reports needs no check for a missing one; an unlearned skill must have dealt 0.
    for (int index = 0; index < 10; ++index) {
        const engine::Json& dealt = r["damage"][std::to_string(index)];
        ASSERT_TRUE(dealt.is_number_integer()) << index;
        if (!learned.count(index)) {
            EXPECT_EQ(dealt, 0) << index;
        }
    }
    EXPECT_GT(r["damage"]["0"].get<int>(), 0);
    EXPECT_TRUE(r["damage"]["bomb"].is_number_integer());
    EXPECT_TRUE(r["damage"]["hands"].is_number_integer());
    if (!learned.count(8)) {
        EXPECT_EQ(r["invincible_seconds"].get<double>(), 0.0) << "invincible without skill 8";
    }
    EXPECT_TRUE(r["ms_per_step"]["median"].is_number());
    EXPECT_GE(r["ms_per_step"]["p99"].get<double>(), r["ms_per_step"]["median"].get<double>());

    // The half minute at the end gets a row of its own, so 90 seconds give two rows, and the kills
    // of both must add up to the total.
    ASSERT_EQ(r["per_minute"].size(), 2u);
    int kills = 0;
    for (const engine::Json& minute : r["per_minute"]) {
        for (const char* key : {"kind0", "kind1", "kind2", "boss", "big_wave"})
            EXPECT_TRUE(minute["spawned"][key].is_number_integer()) << key;
        EXPECT_GT(minute["alive_max"].get<int>(), 0);
        EXPECT_TRUE(minute["items_max"].is_number_integer());
        kills += minute["kills"].get<int>();
    }
    EXPECT_GT(r["per_minute"][0]["spawned"]["kind0"].get<int>(), 0);
    EXPECT_EQ(kills, r["kills"].get<int>());
}

// With the debug flag the boss comes about 2 seconds in and takes the place of the ordinary
// enemies, whose counts in the first minute must sum to 0. The times must also be in order: born,
// died, then the end of the battle.
TEST(BattleSim, DebugGodBattleMeetsItsBossAtOnceAndWins) {
    const engine::Json r = play({"--fight", "0", "--debug", "--god"}, 1);
    EXPECT_EQ(r["result"], "win");
    ASSERT_TRUE(r["boss_born_at"].is_number());
    EXPECT_NEAR(r["boss_born_at"].get<double>(), 2.0, 0.1);
    ASSERT_TRUE(r["boss_died_at"].is_number());
    EXPECT_GT(r["boss_died_at"].get<double>(), r["boss_born_at"].get<double>());
    EXPECT_LE(r["boss_died_at"].get<double>(), r["seconds"].get<double>());
    const engine::Json& first = r["per_minute"][0]["spawned"];
    EXPECT_EQ(first["boss"], 1);
    EXPECT_EQ(first["kind0"].get<int>() + first["kind1"].get<int>() + first["kind2"].get<int>(), 0);
    EXPECT_GE(r["kills"].get<int>(), 1);
    EXPECT_GT(r["coins"].get<int>(), 0);  // the stage's coins for the win
}

TEST(BattleSim, FallenHeroRefusesTheReviveAndLoses) {
    // The endless battle's first minute overwhelms a hero who stands still, whatever the stage tables say.
    const engine::Json r = play({"--fight", "100", "--minutes", "1"}, 1);
    EXPECT_EQ(r["result"], "lose");
    // Under 60 seconds shows that the battle ended with the fall and not at the time limit.
    EXPECT_LT(r["seconds"].get<double>(), 60.0);
}

// Soak lines go to a stream of their own. A battle of 0.3 minutes with a period of 0.1 gives
// three, marked 0.1, 0.2 and 0.3, the last at the very end of the run.
TEST(SimRunner, SoakLinesComeEveryPeriodApartFromTheRunsOwnLines) {
    const std::vector<const char*> args = {"--fight", "100", "--minutes", "0.3", "--god", "--bot", "kite"};
    std::vector<const char*> soaking = args;
    soaking.insert(soaking.end(), {"--soak-every", "0.1"});
    std::ostringstream out;
    std::ostringstream soak;
    sim::SimRunner(optionsFor(soaking), art()).runAll(out, &soak);

    std::istringstream lines(soak.str());
    std::vector<engine::Json> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(engine::Json::parse(line));
    ASSERT_EQ(rows.size(), 3u);
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(rows[k].dump());
        EXPECT_DOUBLE_EQ(rows[k]["minute"].get<double>(), 0.1 * static_cast<double>(k + 1));
        EXPECT_EQ(rows[k]["seed"], 1);
        EXPECT_GE(rows[k]["items_held"].get<long>(), rows[k]["items"].get<long>());
        EXPECT_GT(rows[k]["alive"].get<int>(), 0);
        EXPECT_GT(rows[k]["rss_anon_mb"].get<double>(), 0.0);
        EXPECT_GE(rows[k]["ms_per_step"]["p99"].get<double>(),
                  rows[k]["ms_per_step"]["median"].get<double>());
        EXPECT_GT(rows[k]["ms_per_step"]["median"].get<double>(), 0.0);
    }
    // The run's own line is the one it writes without the flag.
    std::ostringstream plain;
    sim::SimRunner(optionsFor(args), art()).runAll(plain);
    // Measuring must not disturb the battle, so both runs have to report the same apart from
    // timings. Each output is parsed as a single JSON value, which works because a run without
    // --runs writes one line and no summary.
    EXPECT_EQ(withoutTimes(engine::Json::parse(out.str())).dump(),
              withoutTimes(engine::Json::parse(plain.str())).dump());
}

// Plays the same short battle with and without the setup and checks the differences, so the hero's
// own base values cancel out. Level 1 is given to both.
TEST(BattleSim, TheHeroBringsTheItemsElixirsAndOrbOfHisSetup) {
    // A second of battle: too short for a level-up, so the totals are the tables' alone.
    const std::vector<const char*> plain = {"--fight", "0", "--level", "1", "--minutes", "0.02"};
    std::vector<const char*> equipped = plain;
    for (const char* a : {"--loadout", "9:4,8:3,0:2", "--elixirs", "4,3", "--skill9", "2"})
        equipped.push_back(a);
    const engine::Json base = play(plain, 1)["hero"];
    const engine::Json r = play(equipped, 1);

    const CsvTable::Columns equip = builtInTable("equip.csv");
    const CsvTable::Columns elixirs = builtInTable("danyao.csv");
    auto gain = [&](int attribute) {  // equip columns 2-6 and elixir columns 1-5 are the five attributes
        int sum = 0;
        // The equip table has four rows per item, one for each star count, so the row is item * 4
        // + stars - 1. Item 9 at 4 stars is row 39, item 8 at 3 stars row 34 and item 0 at 2 stars
        // row 1.
        for (const int row : {9 * 4 + 3, 8 * 4 + 2, 0 * 4 + 1})
            sum += std::stoi(equip.at(2 + attribute).at(row));
        // The elixir's number is its row directly.
        for (const int kind : {4, 3})
            sum += std::stoi(elixirs.at(1 + attribute).at(kind));
        return sum;
    };
    EXPECT_EQ(r["hero"]["life_max"].get<int>() - base["life_max"].get<int>(), gain(0));
    EXPECT_EQ(r["hero"]["inner"].get<int>() - base["inner"].get<int>(), gain(1));
    EXPECT_EQ(r["hero"]["attack"].get<int>() - base["attack"].get<int>(), gain(2));
    bool orb = false;
    for (const engine::Json& skill : r["skills"])
        orb = orb || skill["index"] == 9;
    EXPECT_TRUE(orb) << "a saved level of the orb brings it into the battle";
}

// These values are well formed, so parsing accepts them. Whether they exist is known once the
// tables are read, and runOne then throws a runtime_error that names what is missing.
TEST(BattleSim, RefusesASetupTheTablesDoNotHold) {
    const struct {
        const char* flag;
        const char* value;
        const char* says;
    } cases[] = {
        {"--loadout", "99:1", "item 99 at 1 stars is not in the equip table"},
        {"--elixirs", "99", "elixir 99 is not in the table"},
        {"--skill9", "99", "skill 9 has no level 99"},
    };
    for (const auto& c : cases) {
        sim::SimRunner runner(optionsFor({"--minutes", "0.02", c.flag, c.value}), art());
        try {
            runner.runOne(1);
            ADD_FAILURE() << c.flag << " " << c.value << " was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(BattleSim, ReadsTheTablesFromTheDataFolder) {
    TempDir dir;
    for (const auto& file : std::filesystem::directory_iterator(WUXIA_DATA_DIR))
        if (file.path().extension() == ".csv") std::filesystem::copy(file.path(), dir.path());
    // The first level's life, cell 1 of line 3, becomes 777.
    std::string level = readFile(dir.file("level.csv"));
    size_t line3 = 0;
    // Two steps past a \r\n lead from the start of the file to the start of the third line. The
    // cell to replace lies between that line's first and second comma.
    for (int k = 0; k < 2; ++k)
        line3 = level.find("\r\n", line3) + 2;
    const size_t from = level.find(',', line3) + 1;
    level.replace(from, level.find(',', from) - from, "777");
    // The stream is a temporary, closed at the end of this statement, so the edited table is on
    // disk before the battle reads it.
    std::ofstream(dir.file("level.csv"), std::ios::binary) << level;

    const engine::Json r = play({"--level", "1", "--minutes", "0.02", "--data", dir.path().c_str()}, 1);
    EXPECT_EQ(r["hero"]["life_max"], 777);
    // The same battle on the built-in tables shows that 777 came from the folder.
    EXPECT_NE(play({"--level", "1", "--minutes", "0.02"}, 1)["hero"]["life_max"], 777);
}

TEST(BattleSim, LifeLostByMinuteAddsUpToTheFall) {
    const engine::Json r = play({"--fight", "100", "--minutes", "1"}, 1);
    ASSERT_EQ(r["result"], "lose");
    int lost = 0;
    for (const engine::Json& minute : r["per_minute"])
        lost += minute["life_lost"].get<int>();
    // The sum may be larger than the full life, because life regained during the battle has to be
    // lost again before the fall.
    EXPECT_GE(lost, r["hero"]["life_max"].get<int>());
    EXPECT_EQ(r["per_minute"].back()["life_end"], 0);
    EXPECT_EQ(r["hero"]["life"], 0);
    EXPECT_TRUE(r["boss_died_at"].is_null());
}

// Two runs from seed 4 use seeds 4 and 5, and a summary line follows them. Neither run can end
// early with the god flag and no boss in 0.2 minutes, so both time out at 12 seconds, which is
// also the median.
TEST(SimRunner, RunsConsecutiveSeedsThenSummarises) {
    sim::SimRunner runner(
        optionsFor({"--fight", "0", "--minutes", "0.2", "--god", "--runs", "2", "--seed", "4"}), art());
    std::ostringstream out;
    runner.runAll(out);
    std::istringstream lines(out.str());
    std::vector<engine::Json> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(engine::Json::parse(line));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["seed"], 4);
    EXPECT_EQ(rows[1]["seed"], 5);
    const engine::Json& s = rows[2];
    EXPECT_EQ(s["summary"], true);
    EXPECT_EQ(s["runs"], 2);
    EXPECT_EQ(s["wins"], 0);
    EXPECT_EQ(s["timeouts"], 2);
    EXPECT_DOUBLE_EQ(s["win_rate"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(s["median_seconds"].get<double>(), 12.0);
}
