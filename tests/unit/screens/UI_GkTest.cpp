/*
 * Drives the stage select through a booted game, clicking buttons by name and reading back
 * widgets, App's static fields and the saved prefs. The fixture swaps in a made-up gk.csv, and a
 * test writes the save it wants, calls open() or openPanel(), then clicks. Since open() boots the
 * game again, a loop can change prefs and reopen inside one test, but the prefs carry over between
 * passes. The checks cover locks, the video that opens a stage, table rows, rewards, bosses and
 * the ways into and out of a battle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ImgReward.h"
#include "core/App.h"
#include "core/UI_Cover.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/BtnGk.h"
#include "screens/UI_Gk.h"
#include "screens/UI_Main.h"
#include "unit/support/GameHarness.h"

namespace {

// A gk table whose cells tell their rows apart: level 3 everywhere, minutes 10 + row, enemies 100 +
// row, coins 1000 + row; row 2 gives attack skill 9 at level 3, row 5 nothing, the others item row % 10.
std::string gkTable() {
    // Two header lines come before the data, and each row brings its own leading line break, so
    // the text ends without one. The 12 rows serve four stages of three rows each: stage 3 with no
    // stars reads row 9, with minutes 19, enemies 109 and coins 1009.
    std::string text = "name,level,minutes,enemies,money,reward\r\n关卡,推荐,时长,敌人,金币,奖励";
    for (int row = 0; row < 12; ++row) {
        std::string reward = "eq|" + std::to_string(row % 10) + "|2";
        if (row == 2) reward = "sk|19|3";
        if (row == 5) reward = "x";
        text += "\r\ns" + std::to_string(row) + ",3," + std::to_string(10 + row) + "," +
                std::to_string(100 + row) + "," + std::to_string(1000 + row) + "," + reward;
    }
    return text;
}

// gtest builds a new fixture for each test, so prefs start over each time; App::game_fight_index
// is static and does not belong to the fixture.
class StageSelect : public ::testing::Test {
protected:
    void SetUp() override {
        // The table has to be in the options before open() boots the game, so a test must not call
        // boot() ahead of this.
        game.options().tables["gk.csv"] = gkTable();
        game.prefs.setInt("has_agree", 1);
    }
    // The game on the save prepared so far, its menu open with the sign-in put away, and the stage
    // select opened from it.
    void open() {
        game.boot();
        // A cell the game cannot read would show up in the log as a data error and stop here.
        // ASSERT leaves only open(), so the calling test still runs on after the failure.
        for (const std::string& line : game.log)
            ASSERT_EQ(line.find("data error"), std::string::npos) << line;
        // The cover and logo are switched off by hand because the test goes straight to the menu
        // instead of playing through them.
        game.app().ui_cover->gameObject().setActive(false);
        game.app().ui_logo->gameObject().setActive(false);
        menu().show(false);
        // On a save with today's reward untaken the sign-in opens with the menu, so it is closed
        // before the button is clicked.
        menu().ui_sign->btnClose();
        game.frame();
        game.click("btnMain(10)");
    }
    void openPanel() {
        open();
        game.click("btnGk(0)");
    }
    void hostReportsSuccess() {
        // Stands in for the platform's answer to a reward video; the frame after it lets the game
        // act before a test looks at the result.
        platform::RecordingHostBridge::deliver(game.scene().hostMessages(), "AdsManager", "videoSuccess", "");
        game.frame();
    }

    UI_Main& menu() { return *game.app().ui_main; }
    UI_Gk& gk() { return *menu().ui_gk; }
    BtnGk& small(int index) { return *gk().btn_small_gk[static_cast<size_t>(index)]; }
    bool interactable(int index) {
        return small(index).gameObject().getComponent<engine::Button>()->interactable;
    }
    bool bigLocked(int index) {
        return gk().btn_big_gk[static_cast<size_t>(index)]->findChild("img_lock")->activeSelf();
    }
    std::string info(int index) { return gk().txt_info[static_cast<size_t>(index)]->text; }
    // The star marks as painted: 1 white (earned), 0 black.
    std::vector<int> stars(int index) {
        std::vector<int> out;
        // A mark in any other colour becomes -1, which matches no expected list, so a wrong tint
        // fails the test instead of passing as missing.
        for (const auto& star : small(index).img_star)
            out.push_back(star->color == BtnGk::kStarEarned    ? 1
                          : star->color == BtnGk::kStarMissing ? 0
                                                               : -1);
        return out;
    }
    // Returns the indexes of the active bosses, so comparing with {3} also proves that the others
    // are hidden.
    std::vector<int> bossesShown() {
        std::vector<int> out;
        for (size_t i = 0; i < gk().efx_boss.size(); ++i)
            if (gk().efx_boss[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    GameHarness game;
};

TEST_F(StageSelect, AFreshSaveLocksTheEndlessBattlesWithTheirMessagesAndAllStagesButTheFirst) {
    open();
    EXPECT_FALSE(bigLocked(0));
    EXPECT_TRUE(bigLocked(1));
    EXPECT_TRUE(bigLocked(2));
    // A locked endless battle answers with a notice in ui_ts, and each of the two has its own
    // condition in the text. The notice is closed before the next click.
    game.click("btnGk(1)");
    EXPECT_EQ(game.app().ui_ts->txt_ts->text, "需要九阳神功到达<color=#FFFF00>第9重</color>才能开启");
    game.click("btnClose");
    game.click("btnGk(2)");
    EXPECT_EQ(game.app().ui_ts->txt_ts->text, "需要完成全部<color=#FFFF00>光明顶决战</color>才能开启");
    EXPECT_TRUE(game.isActive("ui_main")) << "a locked endless battle does not start";
    game.click("btnClose");

    // Set to 2 first, so that reading 0 afterwards shows the panel reset the index and did not
    // merely find it at 0.
    App::game_fight_index = 2;
    game.click("btnGk(0)");
    EXPECT_TRUE(gk().gk_layer->activeSelf());
    EXPECT_EQ(App::game_fight_index, 0) << "the panel opens on stage 0";
    EXPECT_TRUE(small(0).img_select->activeSelf());
    EXPECT_TRUE(small(0).star_layout->activeSelf());
    EXPECT_FALSE(small(0).img_lock->activeSelf());
    EXPECT_EQ(stars(0), (std::vector<int>{0, 0, 0}));
    for (int stage = 1; stage < 4; ++stage) {
        EXPECT_TRUE(small(stage).img_lock->activeSelf()) << stage;
        EXPECT_FALSE(small(stage).star_layout->activeSelf()) << stage;
        EXPECT_FALSE(small(stage).img_video->activeSelf()) << stage;
        EXPECT_FALSE(interactable(stage)) << stage;
    }
    // Clicking a locked stage neither moves the selection nor offers the video.
    game.click("btnSmallGk(1)");
    EXPECT_EQ(App::game_fight_index, 0);
    EXPECT_FALSE(game.isActive("ui_video"));
}

TEST_F(StageSelect, AfterTheFirstWinTheNextStageOpensByAVideoAndStaysOfferedWhenRefused) {
    game.prefs.setInt("small_gk_star0", 1);
    // small_gk_open has three states here: unset shows the lock, 1 offers the video, and 2 is open
    // with its star row showing.
    game.prefs.setInt("small_gk_open1", 1);
    openPanel();
    EXPECT_TRUE(small(1).img_video->activeSelf());
    EXPECT_FALSE(small(1).img_lock->activeSelf());
    EXPECT_TRUE(interactable(1));
    EXPECT_EQ(stars(0), (std::vector<int>{1, 0, 0}));

    game.click("btnSmallGk(1)");
    ASSERT_TRUE(game.isActive("ui_video"));
    EXPECT_EQ(game.app().ui_video->txt_video->text, "观看完整视频，开启新的关卡挑战。");
    // btnVideo(0) declines, which leaves the saved state at 1, so the same offer can be made again
    // below.
    game.click("btnVideo(0)");
    EXPECT_EQ(App::getSmallGkOpen(1), 1) << "refused";
    EXPECT_TRUE(small(1).img_video->activeSelf());
    EXPECT_EQ(App::game_fight_index, 0);

    // Emptied so that the list compared below holds only the request made by accepting the second
    // offer.
    game.host.clearCalls();
    game.click("btnSmallGk(1)");
    game.click("btnVideo(1)");
    EXPECT_EQ(game.host.calls(), std::vector<std::string>{"showRewardVideoAD(5)"});
    hostReportsSuccess();
    EXPECT_EQ(game.prefs.getInt("small_gk_open1"), 2) << "saved";
    EXPECT_FALSE(small(1).img_video->activeSelf());
    EXPECT_TRUE(small(1).star_layout->activeSelf());
    EXPECT_EQ(stars(1), (std::vector<int>{0, 0, 0}));
    // The same button that asked for a video now selects the stage, because its state is 2.
    game.click("btnSmallGk(1)");
    EXPECT_EQ(App::game_fight_index, 1);
    EXPECT_TRUE(small(1).img_select->activeSelf());
    EXPECT_FALSE(small(0).img_select->activeSelf());
}

TEST_F(StageSelect, TheDifficultyComparesTheShownCultivationLevelWithTheRecommendedOne) {
    struct Case {
        int role_level;  // shown as role_level + 1 against the table's 3
        const char* difficulty;
    };
    // Level 1 is shown as 2, below the recommended 3, and reads as danger; 2 is shown as 3, an
    // exact match, and reads as medium; 3 is shown as 4 and reads as easy. The other texts stay
    // the same in each pass, as they come from row 0.
    for (const Case c :
         {Case{1, "挑战等级: <color=#FF0000>危险</color>"}, Case{2, "挑战等级: <color=#FFFFFF>中等</color>"},
          Case{3, "挑战等级: <color=#00FF00>容易</color>"}}) {
        game.prefs.setInt("role_level", c.role_level);
        openPanel();
        EXPECT_EQ(info(0), c.difficulty) << "role_level " << c.role_level;
        EXPECT_EQ(info(1), "推荐九阳神功3重");
        EXPECT_EQ(info(2), "挑战时长 10:00");
        EXPECT_EQ(info(3), "敌人总数: 100");
        EXPECT_EQ(info(4), "华山派掌门");
    }
}

// The row is 3 × stage + min(stars, 2); its item shows only until the third star.
TEST_F(StageSelect, TheStarsPickTheRowOfTheCoinsAndTheItemReward) {
    struct Case {
        int stage, stars;
        const char* money;
        int tile;  // shown, or -1 for none
        std::vector<int> marks;
    };
    // Stage 0 with three stars still reads row 2, so the coins stay 1002 while the item goes.
    // Stage 1 with two stars reads row 5, whose reward is x, so no tile shows even though a star
    // is missing. Stage 2 with one star reads row 7, an item on tile 0. Tile 1 is for skills.
    const Case cases[] = {
        {0, 0, "1000", 0, {0, 0, 0}},  {0, 1, "1001", 0, {1, 0, 0}},  {0, 2, "1002", 1, {1, 1, 0}},
        {0, 3, "1002", -1, {1, 1, 1}}, {1, 2, "1005", -1, {1, 1, 0}}, {2, 1, "1007", 0, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Stages 1 and 2 must be in state 2, or the click below would not select them.
        game.prefs.setInt("small_gk_open" + std::to_string(c.stage), 2);
        game.prefs.setInt("small_gk_star" + std::to_string(c.stage), c.stars);
        openPanel();
        game.click("btnSmallGk(" + std::to_string(c.stage) + ")");
        const std::string row =
            "stage " + std::to_string(c.stage) + ", " + std::to_string(c.stars) + " stars";
        EXPECT_EQ(gk().txt_money_num->text, c.money) << row;
        EXPECT_EQ(stars(c.stage), c.marks) << row;
        for (int tile = 0; tile < 2; ++tile)
            EXPECT_EQ(gk().img_reward[static_cast<size_t>(tile)]->gameObject().activeSelf(), tile == c.tile)
                << row;
        // Cleared so that the next pass starts with stars only on its own stage.
        game.prefs.setInt("small_gk_star" + std::to_string(c.stage), 0);
    }
    // Stage 0 at two stars: attack skill 9 at level 3, three of the tile's marks.
    game.prefs.setInt("small_gk_star0", 2);
    openPanel();
    ImgReward& skill = *gk().img_reward[1];
    int shown = 0;
    for (const auto& mark : skill.img_star)
        shown += mark->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(skill.txt_name->text.empty());
}

TEST_F(StageSelect, AStarNotEarnedIsDrawnHollowAnEarnedOneFilled) {
    game.prefs.setInt("small_gk_star0", 1);
    openPanel();
    game.frame();
    // The filled or hollow look is a child object separate from the colour, so both are read; one
    // star gives colours 1, 0, 0 and holes 0, 1, 1.
    std::vector<int> hollow;
    for (const auto& star : small(0).img_star)
        hollow.push_back(star->gameObject().find("hollow/hole")->activeSelf() ? 1 : 0);
    EXPECT_EQ(stars(0), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(hollow, (std::vector<int>{0, 1, 1}));
}

TEST_F(StageSelect, TheLastStageShowsItsBossAndTheFightButtonStartsIt) {
    // Only the last stage's own flag is set, so it can be selected without stages 1 and 2 being
    // open.
    game.prefs.setInt("small_gk_open3", 2);
    openPanel();
    EXPECT_EQ(bossesShown(), std::vector<int>{0});
    game.click("btnSmallGk(3)");
    EXPECT_EQ(App::game_fight_index, 3);
    EXPECT_EQ(info(4), "六派盟主");
    // Stage 3 without stars reads row 9, whose minutes are 10 + 9.
    EXPECT_EQ(info(2), "挑战时长 19:00");
    EXPECT_EQ(bossesShown(), std::vector<int>{3});
    EXPECT_TRUE(small(3).img_select->activeSelf());
    EXPECT_FALSE(small(0).img_select->activeSelf());
    game.click("btnFight");
    EXPECT_FALSE(game.isActive("ui_main"));
    EXPECT_TRUE(game.isActive("ui_game"));
    EXPECT_EQ(App::game_fight_index, 3);
}

TEST_F(StageSelect, AnOpenEndlessButtonStartsItsBattleAtOnce) {
    // Endless battles are numbered from 100, so button 1 starts 100 and button 2 starts 101. The
    // flag is cleared at the end so the second pass runs with only its own battle open.
    for (int index : {1, 2}) {
        game.prefs.setInt("big_gk_open" + std::to_string(index), 1);
        open();
        EXPECT_FALSE(bigLocked(index));
        game.click("btnGk(" + std::to_string(index) + ")");
        EXPECT_EQ(App::game_fight_index, 99 + index) << index;
        EXPECT_FALSE(game.isActive("ui_main")) << index;
        EXPECT_TRUE(game.isActive("ui_game")) << index;
        game.prefs.setInt("big_gk_open" + std::to_string(index), 0);
    }
}

// Back from a stage the campaign's panel is open again on stage 0; back from an endless battle only
// the stage select, whose button would start that battle again.
TEST_F(StageSelect, LeavingABattleReopensThePanelOnlyAfterAStage) {
    struct Case {
        int fight;
        bool panel;
    };
    game.prefs.setInt("big_gk_open1", 1);
    // Stage 2 is used rather than 0, so that the index reading 0 after the return shows a real
    // reset; 100 is the first endless battle.
    for (const Case c : {Case{2, true}, Case{100, false}}) {
        open();
        // The index is set directly and startGame() reads it, which skips the stage select's own
        // buttons on the way in.
        App::game_fight_index = c.fight;
        game.app().startGame();
        game.frame();
        game.app().backToStageSelect();
        EXPECT_TRUE(game.isActive("ui_gk")) << c.fight;
        EXPECT_EQ(gk().gk_layer->activeSelf(), c.panel) << c.fight;
        if (c.panel) {
            EXPECT_EQ(App::game_fight_index, 0);
            EXPECT_TRUE(small(0).img_select->activeSelf());
        }
    }
}

TEST_F(StageSelect, ThePanelAndTheScreenCloseFromTheirButtons) {
    openPanel();
    // The panel closes first and leaves the screen beneath it open; the back button then closes
    // that screen and leaves the menu.
    game.click("btnClos_small");
    EXPECT_FALSE(gk().gk_layer->activeSelf());
    EXPECT_TRUE(game.isActive("ui_gk"));
    game.click("Canvas/ui_main/ui_gk/btnBack");
    EXPECT_FALSE(game.isActive("ui_gk"));
    EXPECT_TRUE(game.isActive("ui_main"));
    game.click("btnMain(10)");
    EXPECT_FALSE(gk().gk_layer->activeSelf()) << "the stage select opens without the panel";
}

}  // namespace
