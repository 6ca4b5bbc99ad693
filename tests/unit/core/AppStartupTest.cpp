/*
 * Checks what start-up makes of the data tables and of the three saved holders. A test may spoil a
 * table, a stored value or a host call first, then boots a harness and reads the log, the open
 * screens, the store and the exit code. A bad table ends start-up before the holders are stored,
 * while an unreadable holder is set aside and start-up carries on. The later tests read cells
 * after a good start and check how table names map to their texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/CsvManager.h"
#include "unit/core/CoreTables.h"

namespace {

// The tests compare stored text as a whole, so field order and spacing are part of what is
// expected.
const std::string kFreshDanyao = R"({"danyao_list":[]})";
const std::string kFreshEquip = R"({"equip_list":[]})";
// Four slots, all with wx_index -1; the first two have wx_lock 0 and the last two 1.
const std::string kFreshWuXue = R"({"wuxue_list":[{"wx_index":-1,"wx_lock":0},{"wx_index":-1,"wx_lock":0},)"
                                R"({"wx_index":-1,"wx_lock":1},{"wx_index":-1,"wx_lock":1}]})";

// Building the harness does not boot it, which leaves room to change its tables, store or host
// first. A second boot() on it finds what the first one saved, as a later launch would.
class AppStartup : public ::testing::Test {
protected:
    GameHarness boot{CoreTables::options()};
};

// The fallback tells a key that was never written from one that holds empty text.
std::string stored(const GameHarness& game, const char* key) {
    return game.prefs.getString(key, "<none>");
}

TEST_F(AppStartup, FirstLaunchShowsCoverAndConsentAndStoresFreshHolders) {
    boot.boot();

    EXPECT_EQ(boot.application.targetFrameRate(), 60);
    EXPECT_EQ(boot.application.sleepTimeout(), engine::Application::kNeverSleep);
    EXPECT_EQ(boot.openScreens(), (std::vector<std::string>{"ui_cover", "ui_logo"}));
    // Consent has not been given on a first launch, so the ad SDK must not be started yet.
    EXPECT_TRUE(boot.host.calls().empty());
    EXPECT_EQ(stored(boot, "DanyaoManager"), kFreshDanyao);
    EXPECT_EQ(stored(boot, "EquipManager"), kFreshEquip);
    EXPECT_EQ(stored(boot, "WuXueManager"), kFreshWuXue);
    // A holder that was not found logs 1 with nothing after the equals sign, since the fresh one
    // is not yet there to show. One that was found logs 2 and its text.
    EXPECT_EQ(boot.log,
              (std::vector<std::string>{"DanyaoManager 1 = ", "EquipManager 1 = ", "WuXueManager 1 = "}));
    EXPECT_FALSE(boot.prefs.hasUnsavedChanges());
    EXPECT_FALSE(boot.application.isQuitRequested());
}

TEST_F(AppStartup, LaterLaunchLoadsWhatWasSavedAndStartsTheAdSdk) {
    boot.boot();
    boot.app().addDanyao(4);
    boot.app().addDanyao(1);
    // Seen already (is_new 0): stored in the form that saves from before the new-item mark had.
    boot.app().equipManager->equip_list.push_back(std::make_shared<EquipData>(EquipData{3, 1, 1, 0}));
    boot.app().saveEquipData();
    // The third slot is locked in a fresh holder, so both of its fields change here and both must
    // come back after the next boot.
    boot.app().wuXueManager->wuxue_list[2]->wx_index = 0;
    boot.app().wuXueManager->wuxue_list[2]->wx_lock = 0;
    boot.app().saveWuXueData();
    // Stored consent is what keeps ui_logo shut on the second boot and lets initGameSDK be called.
    App::set_has_agree(1);
    const std::string danyao = stored(boot, "DanyaoManager");
    const std::string wuxue = stored(boot, "WuXueManager");
    EXPECT_EQ(danyao, R"({"danyao_list":[{"danyao_index":4},{"danyao_index":1}]})");
    EXPECT_EQ(stored(boot, "EquipManager"),
              R"({"equip_list":[{"equip_index":3,"equip_level":1,"in_equip_state":1}]})");

    // Cleared so that entries 0 and 2 below are the second boot's lines for the first and third
    // holder.
    boot.log.clear();
    boot.boot();

    EXPECT_EQ(boot.openScreens(), (std::vector<std::string>{"ui_cover"}));
    EXPECT_EQ(boot.host.calls(), (std::vector<std::string>{"initGameSDK()"}));
    EXPECT_EQ(boot.log[0], "DanyaoManager 2 = " + danyao);
    EXPECT_EQ(boot.log[2], "WuXueManager 2 = " + wuxue);
    ASSERT_EQ(boot.app().danyaoManager->danyao_list.size(), 2u);
    EXPECT_EQ(boot.app().danyaoManager->danyao_list[1]->danyao_index, 1);
    EXPECT_EQ(boot.app().equipManager->equip_list.at(0)->equip_index, 3);
    EXPECT_EQ(boot.app().wuXueManager->wuxue_list[2]->wx_index, 0);
    // Writing out what was loaded gives the same text, so loading and saving without a change
    // loses nothing.
    EXPECT_EQ(boot.app().wuXueManager->toJson(), wuxue);
}

TEST_F(AppStartup, FailingAdSdkCallIsDropped) {
    // Planted before the first boot, as start-up makes the call only once consent is stored.
    boot.prefs.setInt("has_agree", 1);
    boot.host.failMethod("initGameSDK");
    boot.boot();
    EXPECT_EQ(boot.host.calls(), (std::vector<std::string>{"initGameSDK()"}));
    EXPECT_EQ(boot.openScreens(), (std::vector<std::string>{"ui_cover"}));
    EXPECT_FALSE(boot.application.isQuitRequested());
}

// Broken JSON, a wrong list name, a missing field and a field of the wrong type all count as
// unreadable, and one bad entry condemns the whole list. The old value moves to the key with
// "_unreadable" added, so a fresh holder does not wipe it out.
TEST_F(AppStartup, UnreadableHolderIsKeptAsideAndReplacedByAFreshOne) {
    // Chooses the store call that plants the value. A value that is not stored as text must be
    // kept as well, spelled out: the int 17 turns up as "17".
    enum class Stored { Text, Int, Foreign };
    const struct {
        const char* key;
        std::string text;
        std::string fresh;
        Stored as = Stored::Text;
    } cases[] = {
        {"DanyaoManager", "{not json", kFreshDanyao},
        {"DanyaoManager", R"({"list":[]})", kFreshDanyao},
        {"EquipManager", R"({"equip_list":[{"equip_index":3,"equip_level":1}]})", kFreshEquip},
        {"EquipManager", R"({"equip_list":[{"equip_index":"3","equip_level":1,"in_equip_state":0}]})",
         kFreshEquip},
        {"WuXueManager", R"({"wuxue_list":[{"wx_index":-1},{"wx_index":-1,"wx_lock":0}]})", kFreshWuXue},
        {"EquipManager", "17", kFreshEquip, Stored::Int},
        {"DanyaoManager", "0", kFreshDanyao, Stored::Int},
        {"WuXueManager", "2.5", kFreshWuXue, Stored::Foreign},
    };
    for (const auto& c : cases) {
        // A harness for each case, so that no earlier value or log line is left in it.
        GameHarness local(CoreTables::options());
        if (c.as == Stored::Int)
            local.prefs.setInt(c.key, std::stoi(c.text));
        else if (c.as == Stored::Foreign)
            local.prefs.setForeign(c.key, c.text);
        else
            local.prefs.setString(c.key, c.text);
        local.boot();
        const std::string kept = std::string(c.key) + "_unreadable";
        EXPECT_EQ(stored(local, kept.c_str()), c.text) << c.text;
        EXPECT_EQ(stored(local, c.key), c.fresh) << c.text;
        EXPECT_EQ(std::count(local.log.begin(), local.log.end(),
                             std::string(c.key) + " unreadable, kept as " + kept),
                  1)
            << c.text;
        EXPECT_EQ(local.log.size(), 3u) << c.text;  // one line per holder
        EXPECT_EQ(local.openScreens(), (std::vector<std::string>{"ui_cover", "ui_logo"})) << c.text;
        EXPECT_FALSE(local.prefs.hasUnsavedChanges());
    }
}

TEST_F(AppStartup, MalformedTableStopsStartUpWithOneErrorAndExitCode1) {
    boot.options().tables["level.csv"] = "a,b,c\r\nh\r\n1,2,3\r\n1,2";
    boot.boot();
    EXPECT_EQ(boot.log,
              (std::vector<std::string>{"data error: level.csv line 4: 2 cells, the header has 3"}));
    EXPECT_TRUE(boot.application.isQuitRequested());
    EXPECT_EQ(boot.application.exitCode(), 1);
    EXPECT_TRUE(boot.openScreens().empty());
    EXPECT_FALSE(boot.prefs.hasKey("DanyaoManager"));  // start-up went no further
}

// Both tables are bad, but loading stops at the first, and gk.csv comes before level.csv. The line
// break at the end of its text leaves an empty fourth line.
TEST_F(AppStartup, TableErrorNamesTheTableInLoadOrder) {
    boot.options().tables["gk.csv"] = "a,b\r\nh\r\n1,2\r\n";
    boot.options().tables["level.csv"] = "a,b\r\nh\r\n1";
    boot.boot();
    ASSERT_EQ(boot.log.size(), 1u);
    EXPECT_EQ(boot.log[0],
              "data error: gk.csv line 4: empty last line: the text must not end with a line break");
}

// The rows have the right number of cells here and only one value is wrong, so the error also
// names the column. Columns count from 0 and lines from 1: "L1" is column 0, which makes the
// replaced 11 column 1.
TEST_F(AppStartup, CellThatItsReaderCannotTrustStopsStartUpWithOneErrorAndExitCode1) {
    const struct {
        const char* table;
        std::string from, to;
        std::string error;
    } cases[] = {
        {"level.csv", "L1,11,", "L1,abc,",
         "data error: level.csv line 4 column 1 (attributes): \"abc\" is not an integer from 0 to 1000000"},
        {"gk.csv", "stage2,1,4,10,100,x", "stage2,1,4,10,100,eq|999|2",
         "data error: gk.csv line 5 column 5 (reward): \"eq|999|2\": item 999 is not in equip.csv, which has "
         "items 0 to 1"},
    };
    for (const auto& c : cases) {
        GameHarness local(CoreTables::options());
        std::string& text = local.options().tables[c.table];
        // If CoreTables no longer holds c.from, find() returns npos and replace() throws, so a
        // case that has lost its target cannot pass unnoticed.
        text.replace(text.find(c.from), c.from.size(), c.to);
        local.boot();
        EXPECT_EQ(local.log, std::vector<std::string>{c.error});
        EXPECT_EQ(local.application.exitCode(), 1);
        EXPECT_TRUE(local.openScreens().empty());
        EXPECT_FALSE(local.prefs.hasKey("DanyaoManager"));
    }
}

// The table is sound, but a name is read as a number. The first read logs one line and gives 0,
// the next bad read gives 0 without another line, and a proper cell still reads as 12 afterwards.
// The exit code becomes 1 although start-up itself succeeded.
TEST_F(AppStartup, CellReadOutsideTheCheckedFormsIsReportedOnceAndReadsAsZero) {
    boot.boot();
    ASSERT_FALSE(boot.application.isQuitRequested());
    boot.log.clear();

    EXPECT_EQ(CsvManager::Instance()->cellInt(CsvManager::Instance()->level_data, 0, 1),
              0);  // "L1", the level's name
    EXPECT_EQ(CsvManager::Instance()->cellInt(CsvManager::Instance()->level_data, 0, 2), 0);
    EXPECT_EQ(App::getRoleValue_level(1, 1), 12);
    EXPECT_EQ(boot.log, (std::vector<std::string>{
                            "data error: level.csv column 0 row 1 (line 4): \"L1\" is not an integer"}));
    EXPECT_EQ(boot.application.exitCode(), 1);
}

TEST_F(AppStartup, MissingCellsAndColumnsAreDataErrors) {
    const struct {
        std::function<void()> read;
        std::string error;
    } cases[] = {
        {[] { App::getRoleValue_level(0, 9); },
         "data error: level.csv column 1 row 9 (line 12): no such cell"},
        {[] {
             App::getEquipValue(EquipData{7, 0, 0}, 0);
         },
         "data error: equip.csv column 2 row 28 (line 31): no such cell"},
        {[] { CsvManager::Instance()->column(CsvManager::Instance()->gk_data, 9); },
         "data error: gk.csv column 9: no such column, the header has 6"},
        {[] { CsvManager::Instance()->cellFloat(CsvManager::Instance()->danyao_data, 0, 1); },
         "data error: danyao.csv column 0 row 1 (line 4): \"碎骨丹\" is not a number"},
    };
    for (const auto& c : cases) {
        // A new harness for each case, since an error already reported could keep the next one out
        // of the log.
        GameHarness local(CoreTables::options());
        local.boot();
        local.log.clear();
        c.read();
        EXPECT_EQ(local.log, std::vector<std::string>{c.error});
        EXPECT_EQ(local.application.exitCode(), 1);
    }
}

// The order is five single tables, battle0 to battle11 at 5 to 16, enemy0 to enemy12 at 17 to 29,
// then two more, 32 in all. A table added in the middle shifts the positions checked here.
TEST(CsvManager, ResourceNamesCoverEveryTextInLoadOrder) {
    const std::vector<std::string> names = CsvManager::resourceNames();
    ASSERT_EQ(names.size(), 5u + 12u + 13u + 2u);
    EXPECT_EQ(names.front(), "gk.csv");
    EXPECT_EQ(names[5], "battle0.csv");
    EXPECT_EQ(names[17], "enemy0.csv");
    EXPECT_EQ(names[29], "enemy12.csv");
    EXPECT_EQ(names.back(), "equip.csv");
    // Names map to the members' own addresses even with nothing loaded. battle12.csv is one past
    // the last battle table and must give null, not an address beyond the array; tableName goes
    // the other way, from the member to its name.
    CsvManager csv;
    EXPECT_EQ(csv.resourceText("battle11.csv"), &csv.battle_csv[11]);
    EXPECT_EQ(csv.resourceText("sign.csv"), &csv.sign_csv);
    EXPECT_EQ(csv.resourceText("battle12.csv"), nullptr);
    EXPECT_EQ(csv.tableName(csv.enemy_data[12]), "enemy12.csv");
}

}  // namespace
