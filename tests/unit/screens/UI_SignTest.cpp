/*
 * Plays the five-day sign-in through the real game: tiles are claimed by pressing them, videos end
 * with a message from the host, and days pass by moving the clock. Free tiles start at place 0 and
 * video tiles at place 10. Each kind has its own count, which picks the next tile, and its own
 * flag for the day, which blocks a second claim. The tests compare the rewards paid, the stored
 * counts and flags, and the tiles that show a claim button or a completed mark.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/ImgReward.h"
#include "core/AdsManager.h"
#include "core/App.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "engine/ui/Text.h"
#include "platform/RecordingHostBridge.h"
#include "screens/ImgDaySign.h"
#include "screens/UI_Main.h"
#include "screens/UI_Sign.h"
#include "screens/UI_TS.h"
#include "unit/support/GameHarness.h"

namespace {

constexpr int kDay = 24 * 60 * 60;

// Day 2's free reward is a three-star item, day 1's video reward elixir 2.
constexpr const char* kSignTable =
    "field,day1,day2,day3,day4,day5\r\n"
    "字段,第1天,第2天,第3天,第4天,第5天\r\n"
    "normal_type,money,equip,danyao,money,money\r\n"
    "normal_value,50,3|3,4,70,90\r\n"
    "video_type,danyao,money,equip,money,money\r\n"
    "video_value,2,300,5|2,40,60";

class SignIn : public ::testing::Test {
protected:
    // The table has to reach the harness as it is built, so options() runs in the initialiser; it
    // is static because no member exists yet at that point.
    SignIn() : game(options()) {}

    static GameHarness::Options options() {
        GameHarness::Options o;
        // Each column is one day, so place 0 reads day1's normal rows and place 10 day1's video
        // rows. A money value is a number of coins; an equip value such as 3|3 holds the item's
        // index and its stars.
        o.tables["sign.csv"] = kSignTable;
        return o;
    }
    void SetUp() override {
        game.prefs.setInt("has_agree", 1);
        game.boot();
        game.app().ui_cover->gameObject().setActive(false);
        menu = game.app().ui_main;
    }
    // The index is static, so it would otherwise carry over into the next test's game.
    void TearDown() override { AdsManager::video_index = 0; }

    static std::string tilePath(int place) {
        return "Canvas/ui_main/ui_sign/panel/day" + std::to_string(place);
    }
    ImgDaySign& tile(int place) { return *game.get<ImgDaySign>(tilePath(place)); }
    // Goes through the button in the scene. Tests that must reach a tile whose button is hidden
    // call btnSign on the tile itself instead.
    void claim(int place) { game.click(tilePath(place) + "/btnSign"); }
    bool signOpen() const { return game.isActive("ui_sign"); }
    // The places of the tiles that show their claim button, free and video alike.
    std::vector<int> offering() {
        // The places come in the order of img_day_sign, and the expected lists such as {0, 10}
        // rely on free tiles standing before video tiles.
        std::vector<int> places;
        for (const engine::Ref<ImgDaySign>& t : menu->ui_sign->img_day_sign)
            if (t->btn_sign->activeSelf()) places.push_back(t->sign_index);
        return places;
    }
    std::vector<int> claimed() {
        std::vector<int> places;
        for (const engine::Ref<ImgDaySign>& t : menu->ui_sign->img_day_sign)
            if (t->img_complete->activeSelf()) places.push_back(t->sign_index);
        return places;
    }
    // The next day, the menu opened again as a player comes back to it.
    void nextDay(int days = 1) {
        // Widened before the multiplication, since 86400 * days would overflow a 32-bit int from
        // 24856 days on.
        game.clock.advance(int64_t{kDay} * days);
        // Moving the clock alone changes no flag; it is show that notices the new day and clears
        // them.
        menu->show(false);
        game.frame();
    }
    void closeMessage() { game.click("Canvas/ui_ts/panel/btnClose"); }
    // Plays the host's part after a video has been watched to its end. Without this message an
    // accepted video pays nothing.
    void videoWatched() {
        platform::RecordingHostBridge::deliver(game.scene().hostMessages(), "AdsManager", "videoSuccess", "");
        game.frame();
    }
    size_t elixirs() { return game.app().danyaoManager->danyao_list.size(); }

    GameHarness game;
    UI_Main* menu = nullptr;
};

TEST_F(SignIn, OnAFreshSaveTheFirstFreeClaimPaysOnceAndIsMarked) {
    menu->show(false);
    game.frame();
    ASSERT_TRUE(signOpen()) << "the menu opens it by itself";
    EXPECT_EQ(offering(), (std::vector<int>{0, 10}));
    EXPECT_TRUE(claimed().empty());
    EXPECT_NE(std::find(game.log.begin(), game.log.end(), "sign_normal_count = 0"), game.log.end());
    EXPECT_NE(std::find(game.log.begin(), game.log.end(), "sign_video_count = 0"), game.log.end());

    // Read just before the claim, so that the difference counts only the saves the claim makes. A
    // single save means the coins cannot be stored without the count and flag that stop a second
    // payment.
    const int saves = game.prefs.saveCount();
    claim(0);
    EXPECT_EQ(game.prefs.saveCount(), saves + 1) << "the coins, the count and the flag in one save";
    EXPECT_FALSE(game.prefs.hasUnsavedChanges());
    // 200 coins of a new save and the 50 of day 1.
    EXPECT_EQ(App::total_money(), 250);
    EXPECT_EQ(menu->txt_money->text, "250");
    EXPECT_TRUE(game.isActive("ui_ts"));
    EXPECT_EQ(game.app().ui_ts->txt_ts->text, "签到成功");
    EXPECT_EQ(App::sign_normal_count(), 1);
    EXPECT_EQ(App::has_sign_normal(), 1);
    EXPECT_EQ(claimed(), std::vector<int>{0});
    EXPECT_EQ(offering(), std::vector<int>{10}) << "no other free tile the same day";

    closeMessage();
    // These calls pass by the hidden buttons. Tile 0 is already claimed, and tile 1 is next in the
    // sequence but blocked by today's flag. signSuccess enters at the paying step, so that step
    // has to refuse as well.
    tile(0).btnSign();
    tile(1).btnSign();
    tile(1).signSuccess();
    EXPECT_EQ(App::total_money(), 250) << "a claimed or a later tile pays nothing";
    EXPECT_EQ(App::sign_normal_count(), 1);

    menu->show(false);
    EXPECT_FALSE(signOpen()) << "today's free reward is taken";
    menu->btnMain(UI_Main::Screen::kSignIn);
    EXPECT_EQ(offering(), std::vector<int>{10});
    EXPECT_EQ(claimed(), std::vector<int>{0});
}

TEST_F(SignIn, TheNextDayOffersTheNextTileAndAThreeStarItemComesAtLevelTwo) {
    menu->show(false);
    claim(0);
    closeMessage();
    nextDay();
    ASSERT_TRUE(signOpen());
    // The free sequence has moved on by its count, while the video sequence still stands at its
    // first tile because no video was watched.
    EXPECT_EQ(offering(), (std::vector<int>{1, 10}));
    EXPECT_EQ(claimed(), std::vector<int>{0});

    ImgReward& picture = *tile(1).img_reward;
    EXPECT_EQ(picture.txt_name->text, "打狗棒法");
    for (size_t i = 0; i < picture.img_star.size(); ++i)
        EXPECT_EQ(picture.img_star[i]->activeSelf(), i < 3) << "star " << i;

    const int saves = game.prefs.saveCount();
    claim(1);
    EXPECT_EQ(game.prefs.saveCount(), saves + 1);
    const auto& items = game.app().equipManager->equip_list;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->equip_index, 3);
    // Levels count from 0, so three stars are level 2.
    EXPECT_EQ(items[0]->equip_level, 2);
    EXPECT_EQ(items[0]->in_equip_state, 0);
    // Still day 1's total: an item pays no coins.
    EXPECT_EQ(App::total_money(), 250);
    EXPECT_EQ(claimed(), (std::vector<int>{0, 1}));
    EXPECT_NE(game.prefs.getString("EquipManager").find(R"({"equip_index":3,"equip_level":2)"),
              std::string::npos);
}

TEST_F(SignIn, AVideoTileGivesItsRewardOnlyForAWatchedVideoAndOnlyOnce) {
    menu->show(false);
    game.frame();
    claim(10);
    ASSERT_TRUE(game.isActive("ui_video"));
    EXPECT_EQ(game.app().ui_video->video_index, UI_Video::Offer::kSignIn);
    EXPECT_EQ(game.app().ui_video->txt_video->text, "观看完整视频，获得额外签到奖励。");
    // Argument 0 declines the offer and 1 accepts it. Declining must leave the tile on offer, as
    // the next claim of the same place shows.
    game.click("btnVideo(0)");
    EXPECT_EQ(elixirs(), 0u) << "refused: nothing";
    EXPECT_EQ(App::sign_video_count(), 0);
    EXPECT_EQ(offering(), (std::vector<int>{0, 10}));

    claim(10);
    game.click("btnVideo(1)");
    EXPECT_EQ(game.host.calls().back(), "showRewardVideoAD(12)");
    EXPECT_EQ(elixirs(), 0u) << "nothing until the video is reported watched";

    const int saves = game.prefs.saveCount();
    videoWatched();
    EXPECT_EQ(game.prefs.saveCount(), saves + 1) << "the elixir, the count and the flag in one save";
    ASSERT_EQ(elixirs(), 1u);
    EXPECT_EQ(game.app().danyaoManager->danyao_list[0]->danyao_index, 2);
    EXPECT_EQ(App::sign_video_count(), 1);
    EXPECT_EQ(App::has_sign_video(), 1);
    EXPECT_EQ(game.app().ui_ts->txt_ts->text, "签到成功");
    EXPECT_FALSE(game.isActive("ui_video"));

    // If this report counted again, the video count would go to 2 and the next day would offer
    // tile 12 in place of 11.
    videoWatched();  // a late second report of the same video
    EXPECT_EQ(elixirs(), 1u);
    EXPECT_EQ(App::sign_video_count(), 1) << "tile 11 is not skipped";
    EXPECT_EQ(claimed(), std::vector<int>{10});
    EXPECT_EQ(offering(), std::vector<int>{0}) << "the free claim waits on its own";
    EXPECT_EQ(App::sign_normal_count(), 0);
    EXPECT_EQ(App::has_sign_normal(), 0);
}

TEST_F(SignIn, FreeAndVideoClaimsOfADayAreIndependent) {
    menu->show(false);
    claim(0);
    closeMessage();
    EXPECT_EQ(offering(), std::vector<int>{10});
    claim(10);
    game.click("btnVideo(1)");
    videoWatched();
    EXPECT_TRUE(offering().empty());
    EXPECT_EQ(claimed(), (std::vector<int>{0, 10}));
    // Only the free tile pays coins here; the video tile's reward is the elixir.
    EXPECT_EQ(App::total_money(), 250);
    EXPECT_EQ(elixirs(), 1u);
}

TEST_F(SignIn, SkippedDaysAreNotLostTheSequenceWaits) {
    menu->show(false);
    claim(0);
    closeMessage();
    nextDay();
    claim(1);
    closeMessage();
    // Three days pass after the second claim, yet place 2 is offered and not place 4: the count of
    // claims picks the tile, the date only clears the flag.
    nextDay(3);
    EXPECT_EQ(offering(), (std::vector<int>{2, 10}));
    claim(2);
    EXPECT_EQ(game.app().danyaoManager->danyao_list.back()->danyao_index, 4);
    EXPECT_EQ(claimed(), (std::vector<int>{0, 1, 2}));
}

TEST_F(SignIn, AfterTheFifthFreeClaimNoTileOffersAndTheMenuStopsOpeningIt) {
    menu->show(false);
    for (int day = 0; day < App::SIGN_MAX; ++day) {
        ASSERT_TRUE(signOpen()) << "day " << day;
        claim(day);
        closeMessage();
        // Also runs after the fifth claim. The day's flag is therefore clear again when the loop
        // ends, and only the full count can keep the sign-in closed.
        nextDay();
    }
    EXPECT_EQ(App::sign_normal_count(), App::SIGN_MAX);
    // The starting 200 and the coins of days 1, 4 and 5; days 2 and 3 give an item and an elixir.
    EXPECT_EQ(App::total_money(), 200 + 50 + 70 + 90);
    EXPECT_FALSE(signOpen()) << "nothing free left to take";
    menu->btnMain(UI_Main::Screen::kSignIn);
    EXPECT_EQ(offering(), std::vector<int>{10}) << "the video sequence has its own count";
    EXPECT_EQ(claimed(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Pressed past their hidden buttons, the five used tiles must not raise the count above its
    // maximum.
    for (int place = 0; place < App::SIGN_MAX; ++place)
        tile(place).btnSign();
    EXPECT_EQ(App::sign_normal_count(), App::SIGN_MAX);
}

TEST_F(SignIn, ClosingRefreshesTheMenusMarker) {
    menu->show(false);
    game.frame();
    claim(0);
    closeMessage();
    game.click("Canvas/ui_main/ui_sign/btnBack");
    EXPECT_FALSE(signOpen());
    EXPECT_TRUE(menu->img_sign_new->activeSelf()) << "the video reward still waits";

    // Opened by hand, because with today's free reward taken the menu no longer opens it.
    menu->btnMain(UI_Main::Screen::kSignIn);
    claim(10);
    game.click("btnVideo(1)");
    videoWatched();
    closeMessage();
    EXPECT_TRUE(menu->img_sign_new->activeSelf()) << "not before the screen closes";
    game.click("Canvas/ui_main/ui_sign/btnBack");
    EXPECT_FALSE(menu->img_sign_new->activeSelf());
}

}  // namespace
