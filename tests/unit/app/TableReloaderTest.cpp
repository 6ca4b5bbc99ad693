#include "app/TableReloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/UI_Pause.h"
#include "core/CsvManager.h"
#include "core/EnemyTable.h"
#include "core/GkTable.h"
#include "engine/ui/Text.h"
#include "screens/UI_Gk.h"
#include "screens/UI_Main.h"
#include "unit/platform/TempDir.h"
#include "unit/support/BattleHarness.h"

namespace {

// The shipped tables copied into a folder of their own, where a test edits them while the game runs.
class TableReload : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string& name : CsvManager::resourceNames())
            std::filesystem::copy_file(std::string(WUXIA_DATA_DIR) + "/" + name, data.file(name));
        game.options().dataDir = data.path();
        game.prefs.setInt("has_agree", 1);
        game.prefs.setInt("first_game", 1);
        game.boot();
    }

    // Replaces the first occurrence of `from` in the table `name`.
    void edit(const std::string& name, const std::string& from, const std::string& to) {
        std::ifstream in(data.file(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const size_t at = content.find(from);
        ASSERT_NE(at, std::string::npos) << name << " lacks " << from;
        content.replace(at, from.size(), to);
        std::ofstream(data.file(name), std::ios::binary | std::ios::trunc) << content;
    }
    // The cell at `column` of the table's first data row, as the file holds it.
    std::string firstRowCell(const std::string& name, int column) {
        std::ifstream in(data.file(name), std::ios::binary);
        std::string line;
        for (int i = 0; i <= kFirstDataLine; ++i)
            std::getline(in, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::stringstream cells(line);
        std::string cell;
        for (int i = 0; i <= column; ++i)
            std::getline(cells, cell, ',');
        return cell;
    }
    // That cell's text, with the row's name before it, replaced by `to`.
    void editFirstRow(const std::string& name, int column, const std::string& to) {
        std::string kept = firstRowCell(name, 0) + ',';
        for (int i = 1; i < column; ++i)
            kept.append(firstRowCell(name, i)).push_back(',');
        edit(name, kept + firstRowCell(name, column) + ',', kept + to + ',');
    }
    // F5 in the frame before the next one.
    void pressF5() {
        reloader.beforeFrame(game.scene(), true);
        game.frame();
    }
    void nextFrame() {
        reloader.beforeFrame(game.scene(), false);
        game.frame();
    }
    // The first enemy kind's life in the battle table of stage 0, as a battle opened now reads it.
    int firstEnemyLife() {
        game.startBattle(0);
        const int life = game.game().enemyDataList.at(0).en_hp;
        game.app().ui_pause->show();
        game.app().ui_pause->btnExit();
        game.frame();
        return life;
    }
    std::string stageZeroCoins() {
        UI_Gk& gk = *game.app().ui_main->ui_gk;
        gk.show();
        gk.dealSmallGk(0);
        return gk.txt_money_num->text;
    }

    static constexpr int kFirstDataLine = 2;  // after the column names and their Chinese line

    TempDir data;
    BattleHarness game;
    app::TableReloader reloader{data.path()};
};

TEST_F(TableReload, TablesThatPassReachTheScreensOpenedAfterAndTheNextBattle) {
    const int life = std::stoi(firstRowCell("enemy0.csv", EnemyTable::kEnHpColumn));
    ASSERT_EQ(firstEnemyLife(), life);
    ASSERT_EQ(stageZeroCoins(), firstRowCell("gk.csv", GkTable::kMoneyColumn));
    editFirstRow("enemy0.csv", EnemyTable::kEnHpColumn, "777");
    editFirstRow("gk.csv", GkTable::kMoneyColumn, "123");
    nextFrame();
    EXPECT_EQ(firstEnemyLife(), life) << "an edit alone changes nothing";

    pressF5();
    EXPECT_EQ(reloader.lines(), std::vector<std::string>{"tables reloaded from " + data.path()});
    EXPECT_EQ(stageZeroCoins(), "123");
    EXPECT_EQ(firstEnemyLife(), 777);
    for (int i = 0; i < app::TableReloader::kNoticeFrames; ++i)
        nextFrame();
    EXPECT_TRUE(reloader.lines().empty()) << "the notice goes after a while";
}

// A battle may read rows that the new tables no longer have: it keeps its own until it closes.
TEST_F(TableReload, ABattleUnderWayKeepsItsTablesUntilItCloses) {
    game.startBattle(0);
    const int coins = std::stoi(firstRowCell("gk.csv", GkTable::kMoneyColumn));
    editFirstRow("gk.csv", GkTable::kMoneyColumn, "123");
    pressF5();
    EXPECT_TRUE(reloader.isWaitingForBattleEnd());
    EXPECT_EQ(StageReward::money(0), coins);
    game.steps(30);
    nextFrame();
    EXPECT_EQ(StageReward::money(0), coins) << "the battle is still on";

    game.app().ui_pause->show();
    game.app().ui_pause->btnExit();
    nextFrame();
    EXPECT_FALSE(reloader.isWaitingForBattleEnd());
    EXPECT_EQ(StageReward::money(0), 123);
}

// Checked tables wait for the battle's end; if the session goes first, they go with it.
TEST_F(TableReload, TablesWaitingForABattleAreDroppedWhenTheSessionEndsFirst) {
    game.startBattle(0);
    pressF5();
    ASSERT_TRUE(reloader.isWaitingForBattleEnd());
    CsvManager::Instance()->gameObject().destroy();
    App::Instance()->gameObject().destroy();
    game.frame();
    ASSERT_EQ(CsvManager::Instance(), nullptr);

    reloader.beforeFrame(game.scene(), false);
    EXPECT_FALSE(reloader.isWaitingForBattleEnd());
    EXPECT_EQ(reloader.lines(), std::vector<std::string>{"tables checked: the next battle takes them"})
        << "nothing was reloaded";
}

TEST_F(TableReload, AFaultShowsWithItsPlaceAndTheOldTablesStayUntilAFixedTableIsReloaded) {
    const int coins = std::stoi(firstRowCell("gk.csv", GkTable::kMoneyColumn));
    const int life = std::stoi(firstRowCell("enemy0.csv", EnemyTable::kEnHpColumn));
    const std::string reward = firstRowCell("gk.csv", GkTable::kRewardColumn);
    const struct {
        const char* file;
        int column;       // a cell of the first data row made bad, or -1: the text below
        std::string from;
        std::string to;
        const char* fault;  // the start of the line shown
    } cases[] = {
        {"enemy0.csv", EnemyTable::kEnHpColumn, "", "lots", "data error: enemy0.csv line 3 column 1 (en_hp)"},
        {"gk.csv", -1, reward, reward.substr(0, reward.rfind('|')), "data error: gk.csv line 3 column 5"},
        {"battle0.csv", -1, "\r\n", "", "data error: battle0.csv"},
    };
    for (const auto& c : cases) {
        std::filesystem::copy_file(std::string(WUXIA_DATA_DIR) + "/" + c.file, data.file(c.file),
                                   std::filesystem::copy_options::overwrite_existing);
        // A good change beside the bad one, that must not be taken.
        editFirstRow("gk.csv", GkTable::kMoneyColumn, std::to_string(coins + 23));
        if (c.column >= 0)
            editFirstRow(c.file, c.column, c.to);
        else
            edit(c.file, c.from, c.to);
        pressF5();
        ASSERT_EQ(reloader.lines().size(), 2u) << c.file;
        EXPECT_EQ(reloader.lines()[1].rfind(c.fault, 0), 0u) << reloader.lines()[1];
        EXPECT_EQ(StageReward::money(0), coins) << c.file;
        EXPECT_EQ(firstEnemyLife(), life) << c.file;
        for (int i = 0; i <= app::TableReloader::kNoticeFrames; ++i)
            nextFrame();
        EXPECT_EQ(reloader.lines().size(), 2u) << "a fault stays until the next F5";
        EXPECT_FALSE(CsvManager::Instance()->hasDataError()) << "the running game goes on";

        std::filesystem::copy_file(std::string(WUXIA_DATA_DIR) + "/" + c.file, data.file(c.file),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(std::string(WUXIA_DATA_DIR) + "/gk.csv", data.file("gk.csv"),
                                   std::filesystem::copy_options::overwrite_existing);
        pressF5();
        EXPECT_EQ(reloader.lines().size(), 1u) << c.file;
    }
}

}  // namespace
