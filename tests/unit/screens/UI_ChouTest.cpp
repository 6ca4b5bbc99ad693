/*
 * Tests the draw screen's coin and video draws, their saved counters and the stars of the items
 * given. Coin draws start at the screen's button, video draws pass through the video dialog and
 * the host's report, and both end in the reward display, which adds the item and moves the
 * counter. Tests about odds and guarantees call that display's init() directly and set the
 * counters first. Stored levels start at 0, so level 2 means three stars.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/App.h"
#include "core/UI_Video.h"
#include "engine/ui/Text.h"
#include "screens/UI_Chou.h"
#include "screens/UI_Get.h"
#include "screens/UI_TS.h"
#include "unit/screens/DrawFixture.h"

namespace {

using Draws = DrawFixture;

// Expected text for `left` draws still to go before the guaranteed one; at 0 the wording changes,
// since the very next draw is the guaranteed one.
std::string ordinaryText(int left) {
    const std::string rest = "必出<color=#00ff00>3星</color>武学";
    return left == 0 ? "本次" + rest : std::to_string(left) + "次后" + rest;
}

std::string premiumText(int left) {
    const std::string rest = "必出<color=#ffff00>4星</color>武学";
    return left == 0 ? "本次" + rest : std::to_string(left) + "次后" + rest;
}

TEST_F(Draws, ElevenCoinDrawsCountDownAndTheEleventhGivesThreeStars) {
    // Exactly enough for eleven draws, so the last one must leave a balance of 0.
    App::set_total_money(11 * UI_Chou::kPrice);
    EXPECT_EQ(chou().txt_chou_num0->text, ordinaryText(10));
    EXPECT_EQ(chou().txt_chou_num1->text, premiumText(10));
    for (int draw = 1; draw <= 11; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        const int saves = game.prefs.saveCount();
        game.click("btnChou(0)");

        ASSERT_TRUE(game.isActive("ui_get"));
        ASSERT_EQ(items().size(), static_cast<size_t>(draw));
        const EquipData& item = *items().back();
        EXPECT_GE(item.equip_index, 0);
        EXPECT_LT(item.equip_index, UI_Get::kItemCount);
        EXPECT_EQ(item.in_equip_state, 0);
        if (draw == 11) {
            EXPECT_EQ(item.equip_level, 2) << "the guaranteed draw";
        } else {
            // An earlier draw may reach three stars by luck, so only the upper limit is fixed.
            EXPECT_LE(item.equip_level, 2);
        }
        // The counter goes 1, 2, up to 10 and falls back to 0 on the eleventh draw.
        EXPECT_EQ(App::equip_chou_num0(), draw % 11);
        EXPECT_EQ(App::total_money(), (11 - draw) * UI_Chou::kPrice);
        EXPECT_EQ(game.prefs.saveCount(), saves + 1) << "coins, counter and item in one save";
        // The stored text equals the list in memory, which proves that the one save already held
        // the new item.
        EXPECT_EQ(game.prefs.getString("EquipManager"), game.app().equipManager->toJson());
        EXPECT_EQ(App::equip_chou_num1(), 0);

        game.click("btnOK");
        EXPECT_FALSE(game.isActive("ui_get"));
        // After draw 3 seven more remain before the guarantee; after draw 11 the count starts over
        // at 10.
        EXPECT_EQ(chou().txt_chou_num0->text, ordinaryText(draw == 11 ? 10 : 10 - draw));
        EXPECT_EQ(game.app().ui_main->txt_money->text, std::to_string(App::total_money()));
    }
}

TEST_F(Draws, ACoinDrawNeedsTheWholePrice) {
    struct Case {
        int balance;
        bool draws;
    };
    // One coin short, the exact price, and nothing at all: the limit itself must be enough.
    for (const Case c : {Case{UI_Chou::kPrice - 1, false}, Case{UI_Chou::kPrice, true}, Case{0, false}}) {
        SCOPED_TRACE("balance " + std::to_string(c.balance));
        App::set_total_money(c.balance);
        App::set_equip_chou_num0(4);
        // A refusal in the case before leaves the message open, which would spoil the check that a
        // paid draw shows none.
        game.app().ui_ts->gameObject().setActive(false);
        const size_t owned = items().size();
        const int saves = game.prefs.saveCount();

        chou().btnChou(UI_Chou::Draw::kCoins);

        EXPECT_EQ(game.isActive("ui_get"), c.draws);
        EXPECT_EQ(game.isActive("ui_ts"), !c.draws);
        if (!c.draws) {
            EXPECT_EQ(game.app().ui_ts->txt_ts->text, "火能不足");
        }
        EXPECT_EQ(App::total_money(), c.draws ? 0 : c.balance);
        // A refused draw leaves the counter at 4 along with the coins, the list and the save
        // count.
        EXPECT_EQ(App::equip_chou_num0(), c.draws ? 5 : 4);
        EXPECT_EQ(items().size(), owned + (c.draws ? 1 : 0));
        EXPECT_EQ(game.prefs.saveCount(), saves + (c.draws ? 1 : 0));
        get().btnOK();
    }
}

// The second pass builds on the first: the ordinary draw's item and counter are still there when
// the premium video is offered.
TEST_F(Draws, VideoDrawsWaitForTheWatchedVideoAndLeaveTheCoinsAlone) {
    struct Case {
        int button;
        int kind;
    };
    for (const Case c : {Case{UI_Chou::Draw::kVideo, UI_Get::Kind::kOrdinary},
                         Case{UI_Chou::Draw::kPremiumVideo, UI_Get::Kind::kPremium}}) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        game.click("btnChou(" + std::to_string(c.button) + ")");
        ASSERT_TRUE(game.isActive("ui_video"));
        EXPECT_EQ(game.app().ui_video->video_index, c.kind);
        EXPECT_EQ(game.app().ui_video->txt_video->text, "观看完整视频，获得武学？");

        // Refused: the video is closed unwatched, or fails without a report.
        game.click("btnVideo(1)");
        game.click("btnVideo(0)");
        const size_t owned = items().size();
        EXPECT_FALSE(game.isActive("ui_get"));
        // Each completed draw has raised one of the counters by one and added one item, so the
        // sums agree: 0 in the first pass, 1 in the second. An item from a refused video would
        // break this.
        EXPECT_EQ(App::equip_chou_num0() + App::equip_chou_num1(), static_cast<int>(owned));

        game.click("btnChou(" + std::to_string(c.button) + ")");
        game.click("btnVideo(1)");
        // Counted once the video has been asked for, so the single save is the reward's own.
        const int saves = game.prefs.saveCount();
        videoWatched();

        ASSERT_TRUE(game.isActive("ui_get"));
        EXPECT_EQ(get().shown_index, c.kind);
        ASSERT_EQ(items().size(), owned + 1);
        // The kind's number doubles as the lowest level allowed.
        EXPECT_GE(items().back()->equip_level, c.kind) << "a premium draw has two stars or more";
        // 1 in both passes: the ordinary draw raised it, and the premium draw leaves it alone.
        EXPECT_EQ(App::equip_chou_num0(), 1);
        EXPECT_EQ(App::equip_chou_num1(), c.kind == UI_Get::Kind::kPremium ? 1 : 0);
        EXPECT_EQ(game.prefs.saveCount(), saves + 1);
        EXPECT_EQ(App::total_money(), 200) << "a new save's balance, untouched";
        game.click("btnOK");
        EXPECT_EQ(chou().txt_chou_num1->text, premiumText(c.kind == UI_Get::Kind::kPremium ? 9 : 10));
    }
}

TEST_F(Draws, TheEleventhPremiumDrawGivesFourStarsAndNoPremiumDrawGivesOne) {
    // Starting from 9, the first draw brings the counter to 10 and the second is the guaranteed
    // one, giving level 3 and setting it back to 0.
    App::set_equip_chou_num1(9);
    get().init(UI_Get::Kind::kPremium);
    EXPECT_EQ(App::equip_chou_num1(), 10);
    get().init(UI_Get::Kind::kPremium);
    EXPECT_EQ(items().back()->equip_level, 3);
    EXPECT_EQ(App::equip_chou_num1(), 0);
    EXPECT_EQ(App::equip_chou_num0(), 0) << "the kinds count apart";
    for (int i = 0; i < 60; ++i) {
        // Kept at 0 so that the guarantee never comes into play and each of the 60 draws is a
        // random one.
        App::set_equip_chou_num1(0);
        get().init(UI_Get::Kind::kPremium);
        EXPECT_GE(items().back()->equip_level, 1);
        EXPECT_LE(items().back()->equip_level, 3);
    }
}

TEST_F(Draws, RandomStarsFollowTheirOddsAndARandomTopDrawKeepsTheCount) {
    // With these odds the expected counts are 280, 100 and 20, with standard deviations of about
    // 9.2, 8.7 and 4.4. The margins below are nearly four deviations or wider, so a chance failure
    // is rare.
    constexpr int kDraws = 400;
    std::array<int, 3> counts{};
    for (int i = 0; i < kDraws; ++i) {
        game.app().equipManager->equip_list.clear();  // keeps each save small
        // Far from 10, so no draw is the guaranteed one and the odds are measured unmixed.
        App::set_equip_chou_num0(1);
        get().init(UI_Get::Kind::kOrdinary);
        const int level = items().back()->equip_level;
        ASSERT_GE(level, 0);
        ASSERT_LE(level, 2);
        ++counts[static_cast<size_t>(level)];
        // Only the guaranteed draw resets the counter; a lucky one counts like the rest, 1 to 2.
        EXPECT_EQ(App::equip_chou_num0(), 2) << "even after a three-star draw";
    }
    // 70 %, 25 % and 5 %, each well within its spread over 400 draws.
    EXPECT_NEAR(counts[0], 280, 45);
    EXPECT_NEAR(counts[1], 100, 40);
    EXPECT_NEAR(counts[2], 20, 17);
}

TEST_F(Draws, TheMenuRefreshesTheCounterTextsAndTheyOutliveARestart) {
    App::set_equip_chou_num0(7);
    App::set_equip_chou_num1(10);
    // The counters were set behind the screen's back; this call brings the texts up to date: 10 -
    // 7 = 3 left, and 10 - 10 = 0.
    game.app().ui_main->dealMain();
    EXPECT_EQ(chou().txt_chou_num0->text, ordinaryText(3));
    EXPECT_EQ(chou().txt_chou_num1->text, premiumText(0));

    get().init(UI_Get::Kind::kOrdinary);
    // Booting again on the same preferences stands for a restart. The draw before it moved the
    // ordinary counter to 8, hence two left.
    game.boot();
    open();
    EXPECT_EQ(chou().txt_chou_num0->text, ordinaryText(2));
    EXPECT_EQ(chou().txt_chou_num1->text, premiumText(0));
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(Draws, TheCounterTextOfEveryCount) {
    // 0 to 10 is the whole range a counter takes, since the draw made at 10 sets it back to 0.
    for (int counter = 0; counter <= 10; ++counter) {
        EXPECT_EQ(UI_Chou::counterText(counter, "<color=#00ff00>3星</color>"), ordinaryText(10 - counter));
    }
}

TEST_F(Draws, OtherButtonsDoNothingAndBackCloses) {
    // Numbers on either side of the known buttons must be ignored, without an item, a dialog or a
    // charge.
    chou().btnChou(3);
    chou().btnChou(-1);
    EXPECT_FALSE(game.isActive("ui_get"));
    EXPECT_FALSE(game.isActive("ui_video"));
    EXPECT_EQ(App::total_money(), 200);
    // The full path picks this screen's own back button, as other screens have a btnBack too.
    game.click("Canvas/ui_main/ui_chou/btnBack");
    EXPECT_FALSE(game.isActive("ui_chou"));
    EXPECT_TRUE(game.isActive("ui_main"));
}

}  // namespace
