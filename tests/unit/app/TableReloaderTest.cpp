#include "app/TableReloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/UI_Pause.h"
#include "core/CsvManager.h"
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

    TempDir data;
    BattleHarness game;
    app::TableReloader reloader{data.path()};
};

TEST_F(TableReload, TablesThatPassReachTheScreensOpenedAfterAndTheNextBattle) {
    ASSERT_EQ(firstEnemyLife(), 18);
    ASSERT_EQ(stageZeroCoins(), "100");
    edit("enemy0.csv", "华山弟子,18,", "华山弟子,777,");
    edit("gk.csv", "华山派·初探,1,4,281,100,", "华山派·初探,1,4,281,123,");
    nextFrame();
    EXPECT_EQ(firstEnemyLife(), 18) << "an edit alone changes nothing";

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
    edit("gk.csv", "华山派·初探,1,4,281,100,", "华山派·初探,1,4,281,123,");
    pressF5();
    EXPECT_TRUE(reloader.isWaitingForBattleEnd());
    EXPECT_EQ(StageReward::money(0), 100);
    game.steps(30);
    nextFrame();
    EXPECT_EQ(StageReward::money(0), 100) << "the battle is still on";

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
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* fault;  // the start of the line shown
    } cases[] = {
        {"enemy0.csv", "华山弟子,18,", "华山弟子,lots,", "data error: enemy0.csv line 3 column 1 (en_hp)"},
        {"gk.csv", "eq|0|2", "eq|0", "data error: gk.csv line 3 column 5"},
        {"battle0.csv", "\r\n", "", "data error: battle0.csv"},
    };
    for (const auto& c : cases) {
        std::filesystem::copy_file(std::string(WUXIA_DATA_DIR) + "/" + c.file, data.file(c.file),
                                   std::filesystem::copy_options::overwrite_existing);
        edit("gk.csv", ",100,", ",123,");  // a good change beside the bad one, that must not be taken
        edit(c.file, c.from, c.to);
        pressF5();
        ASSERT_EQ(reloader.lines().size(), 2u) << c.file;
        EXPECT_EQ(reloader.lines()[1].rfind(c.fault, 0), 0u) << reloader.lines()[1];
        EXPECT_EQ(StageReward::money(0), 100) << c.file;
        EXPECT_EQ(firstEnemyLife(), 18) << c.file;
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
