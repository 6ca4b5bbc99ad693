/*
 * Follows a rewarded video from the button that asks for it, through the host, to the screen that
 * pays for it. A request sends showRewardVideoAD with the offer's number to the recording host,
 * and a "videoSuccess" or "videoFail" message addressed to "AdsManager" plays the host's answer.
 * AdsManager remembers the latest number and whether a request is still open, so the order of
 * request and report decides who is paid and how often. The fixture boots a game with an empty
 * call list, and the tests cover routing, single payment, reopening from within a reward, failures
 * and interstitials.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AdsManager.h"
#include "core/App.h"
#include "core/UI_Video.h"
#include "engine/ui/Text.h"
#include "platform/DesktopHostBridge.h"
#include "platform/RecordingHostBridge.h"
#include "screens/UI_TS.h"
#include "unit/battle/QuietBattle.h"

namespace {

// The whole game with the cover and the consent panel put away, so that the dialog can be clicked.
class Ads : public ::testing::Test {
protected:
    // Tests that loop over cases call this again to boot the same game anew. It does not touch
    // rewards, so those loops set the counter to 0 themselves.
    void SetUp() override {
        // A static keeps its value from one test to the next, so the last offer number is put back
        // by hand.
        AdsManager::video_index = 0;
        game.boot();
        game.app().ui_cover->gameObject().setActive(false);
        game.app().ui_logo->gameObject().setActive(false);
        // The frame comes before the wipe so that a host call made while starting up goes with it,
        // and the call lists compared below hold only what a test caused.
        game.frame();
        game.host.clearCalls();
    }

    UI_Video& dialog() { return *game.app().ui_video; }
    const std::string& question() { return dialog().txt_video->text; }
    // What the host does once a video has been watched to the end; it arrives with the next frame.
    void hostReportsSuccess() {
        platform::RecordingHostBridge::deliver(game.scene().hostMessages(), "AdsManager", "videoSuccess", "");
        game.frame();
    }
    std::function<void()> counting() {
        // The action holds a pointer to the fixture, so it may be run only while the fixture
        // lives.
        return [this] { ++rewards; };
    }

    BattleHarness game;
    int rewards = 0;
};

// The number of the latest ShowRewardVideo call decides who is paid, not the screen that is open
// or the offer the dialog shows. The dialog is opened for offer 2 in each case: with number 10 the
// end screen's multiplier goes from 1 to 5 while the dialog stays open and rewards stays 0, and
// with number 0 the dialog closes and runs its own action.
TEST_F(Ads, SuccessGoesToTheScreenOfTheLatestRequest) {
    enum class Receiver { Dialog, End, Relive };
    struct Case {
        int index;
        Receiver receiver;
    };
    // 7 has no question among those checked further down, and its report still goes to the dialog.
    const Case cases[] = {{0, Receiver::Dialog},  {1, Receiver::Dialog}, {2, Receiver::Dialog},
                          {3, Receiver::Dialog},  {4, Receiver::Dialog}, {5, Receiver::Dialog},
                          {12, Receiver::Dialog}, {7, Receiver::Dialog}, {10, Receiver::End},
                          {11, Receiver::Relive}};
    for (const Case& c : cases) {
        SCOPED_TRACE("offer " + std::to_string(c.index));
        SetUp();
        openQuietBattle(game);
        // All three receivers open at once; only the routed one may react.
        App::game_get_money = 40;
        game.app().resultGame(App::Result_type::Lose);
        game.app().ui_relive->show();
        rewards = 0;
        dialog().show(2, counting());
        game.frame();
        // Asked directly rather than with the watch button, which would send the dialog's own
        // number, 2.
        AdsManager::Instance()->ShowRewardVideo(c.index);
        // This name is close to the real failure message, "videoFail", but is not one the game
        // knows. The request must outlive it, or the success that follows would pay nobody.
        platform::RecordingHostBridge::deliver(game.scene().hostMessages(), "AdsManager", "videoFailed", "");
        game.frame();
        ASSERT_TRUE(game.isActive("ui_video")) << "only \"videoSuccess\" is a report";

        hostReportsSuccess();

        EXPECT_EQ(game.host.calls().back(), "showRewardVideoAD(" + std::to_string(c.index) + ")");
        EXPECT_EQ(rewards, c.receiver == Receiver::Dialog ? 1 : 0);
        EXPECT_EQ(game.isActive("ui_video"), c.receiver != Receiver::Dialog);
        EXPECT_EQ(game.app().ui_end->endMultiplier(), c.receiver == Receiver::End ? 5 : 1);
        EXPECT_EQ(game.isActive("ui_relive"), c.receiver != Receiver::Relive);
    }
}

// The request for offer 2 is never answered, and the dialog is closed with its counting action
// unused. The revive's request for 11 then takes over, so the report hides the revive panel and
// sets time going, and the older action must not run.
TEST_F(Ads, AReportAfterAReviveRequestRevivesThoughTheDialogWasUsedBefore) {
    openQuietBattle(game);
    dialog().show(2, counting());
    game.frame();
    game.click("btnVideo(1)");  // skipped: no report
    game.click("btnVideo(0)");
    game.app().ui_relive->show();
    game.frame();
    game.click("Canvas/ui_relive/panel/btnVideo");
    ASSERT_EQ(game.host.calls(), (std::vector<std::string>{"showRewardVideoAD(2)", "showRewardVideoAD(11)"}));

    hostReportsSuccess();
    EXPECT_FALSE(game.isActive("ui_relive"));
    EXPECT_EQ(game.scene().time().timeScale(), 1.0f) << "the battle goes on";
    hostReportsSuccess();  // late, and still the revive's

    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(game.isActive("ui_video"));
    EXPECT_FALSE(game.isActive("ui_get"));
}

TEST_F(Ads, TheDialogAsksWhatEachOfferGives) {
    // One video already counted makes offer 4 read 1/2 below; with none it would read 0/2.
    App::setVideoCount(4, 1);
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "观看完整视频，获得武学？"},
        {1, "观看完整视频，获得武学？"},
        {2, "观看完整视频，开启新的武学位置？"},
        {3, "观看完整视频，获得10倍领悟能力持续60秒？"},
        {4, "观看2次完整视频，获得1颗十全大补丸。\n(观看次数 1/2)"},
        {5, "观看完整视频，开启新的关卡挑战。"},
        {12, "观看完整视频，获得额外签到奖励。"},
    };
    for (const auto& [index, text] : cases) {
        dialog().show(index, {});
        EXPECT_EQ(question(), text) << "offer " << index;
        EXPECT_EQ(dialog().video_index, index);
        EXPECT_TRUE(game.isActive("ui_video"));
    }
    // The loop ended with offer 12, so its sign-in question is the one that must remain.
    dialog().show(10, {});
    EXPECT_EQ(question(), cases.back().second) << "an offer without a text keeps the last one";
}

// btnVideo takes a button number: 1 asks the host and leaves the dialog up, 0 closes it, and 2 and
// -1 do neither. Closing makes no host call and pays nothing, so the call count stays at 1 to the
// end.
TEST_F(Ads, WatchAsksTheHostAndKeepsTheDialogOpenCloseShutsItOtherButtonsDoNothing) {
    dialog().show(3, counting());
    game.frame();
    game.click("btnVideo(1)");
    EXPECT_EQ(game.host.calls(), std::vector<std::string>{"showRewardVideoAD(3)"});
    EXPECT_EQ(AdsManager::video_index, 3);
    EXPECT_TRUE(game.isActive("ui_video")) << "open while the video plays";

    dialog().btnVideo(2);
    dialog().btnVideo(-1);
    EXPECT_TRUE(game.isActive("ui_video"));
    EXPECT_EQ(game.host.calls().size(), 1u);

    game.click("btnVideo(0)");
    EXPECT_FALSE(game.isActive("ui_video"));
    EXPECT_EQ(game.host.calls().size(), 1u);
    EXPECT_EQ(rewards, 0);
}

// A success closes the dialog for each offer here, then pays in one of two ways. Offers 0 and 1
// open ui_get with the same number as shown_index and skip the action; 2, 3, 5 and 12 run the
// action once and leave ui_get shut. Offer 4 has tests of its own below, since its action opens
// the dialog again.
TEST_F(Ads, AWatchedVideoClosesTheDialogAndGivesItsRewardOnce) {
    struct Case {
        int index;
        int drawShown;  // the reward display's kind, -1 when it stays shut
        int rewards;
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, -1, 1}, {3, -1, 1}, {5, -1, 1}, {12, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("offer " + std::to_string(c.index));
        // Without a new boot, the ui_get opened by draw 1 would still be up when offer 2 expects
        // it shut.
        SetUp();
        rewards = 0;
        dialog().show(c.index, counting());
        game.frame();
        game.click("btnVideo(1)");

        hostReportsSuccess();

        EXPECT_FALSE(game.isActive("ui_video"));
        EXPECT_EQ(rewards, c.rewards) << "draws ignore the action";
        EXPECT_EQ(game.isActive("ui_get"), c.drawShown >= 0);
        if (c.drawShown >= 0) {
            EXPECT_EQ(game.app().ui_get->shown_index, c.drawShown);
        }
    }
}

// The dialog has to close before it runs the action, or it would shut the dialog the action has
// just reopened. It also must not run the action out of the member that show() overwrites, because
// a std::function may not be replaced while it is executing.
TEST_F(Ads, ARewardMayOpenTheDialogAgainFromInsideItself) {
    // As the elixir offer does after the first of its two videos.
    std::function<void()> firstOfTwo = [this, &firstOfTwo] {
        // Counted before show(), which builds its question from the count at that moment: 0
        // becomes 1, hence the 1/2 expected at the end.
        App::setVideoCount(4, App::getVideoCount(4) + 1);
        dialog().show(4, firstOfTwo);
        ++rewards;  // after the dialog took a new copy of this very action
    };
    // The lambda refers to this local by reference, so the copies the dialog keeps are good only
    // until the test returns.
    dialog().show(4, firstOfTwo);
    EXPECT_EQ(question(), "观看2次完整视频，获得1颗十全大补丸。\n(观看次数 0/2)");
    game.frame();
    game.click("btnVideo(1)");

    hostReportsSuccess();

    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(game.isActive("ui_video"));
    EXPECT_EQ(question(), "观看2次完整视频，获得1颗十全大补丸。\n(观看次数 1/2)");
    // The action handed over by the inner show() must still be there for the second video.
    ASSERT_TRUE(dialog().video_action);
}

// Only the watch button opens a request; show() alone does not. The count stays 0 without a click,
// is 1 after one click and two reports, and 2 after two more clicks and two more reports, since
// pressing watch while a request is out does not add a second payment.
TEST_F(Ads, EachRequestIsPaidByOneReportOnly) {
    // The two-video elixir reopens the dialog after the first: a repeated report of that first video
    // must not count as the second, nor may a report that nothing asked for.
    std::function<void()> firstOfTwo = [this, &firstOfTwo] {
        ++rewards;
        dialog().show(4, firstOfTwo);
    };
    // Reported once before the dialog was shown and once while it is shown but watch has not been
    // pressed.
    hostReportsSuccess();
    dialog().show(4, firstOfTwo);
    game.frame();
    hostReportsSuccess();
    EXPECT_EQ(rewards, 0) << "no video was asked for";

    game.click("btnVideo(1)");
    hostReportsSuccess();
    hostReportsSuccess();
    EXPECT_EQ(rewards, 1);

    game.click("btnVideo(1)");
    game.click("btnVideo(1)");  // watch pressed again while the first request is out
    hostReportsSuccess();
    hostReportsSuccess();
    EXPECT_EQ(rewards, 2);
}

TEST_F(Ads, WithoutAHostActivityEveryVideoButtonGivesNothingButANotice) {
    platform::DesktopHostBridge desktop;  // every call fails, as on a device without the activity
    // The null host comes last, so the services no longer point at the local bridge when it goes
    // out of scope.
    for (engine::HostBridge* host :
         {static_cast<engine::HostBridge*>(&desktop), static_cast<engine::HostBridge*>(nullptr)}) {
        SCOPED_TRACE(host ? "failing host" : "no host");
        SetUp();
        game.scene().services().host = host;
        rewards = 0;
        dialog().show(2, counting());
        game.frame();

        EXPECT_NO_THROW(game.click("btnVideo(1)"));
        EXPECT_NO_THROW(AdsManager::Instance()->showInser());
        // Ten frames without a message give a reward that is wrongly delayed time to show itself.
        game.frames(10);

        EXPECT_TRUE(game.isActive("ui_video"));
        EXPECT_EQ(rewards, 0);
        EXPECT_FALSE(game.isActive("ui_get"));
        EXPECT_TRUE(game.isActive("ui_ts"));
        EXPECT_EQ(game.app().ui_ts->txt_ts->text, AdsManager::kVideoFailNotice);
        game.app().ui_ts->btnClose();
        game.click("btnVideo(0)");
        EXPECT_FALSE(game.isActive("ui_video"));
    }
}

// A call refused during the click and a failure reported later must end alike: the notice opens,
// the dialog stays, and the request is closed.
TEST_F(Ads, AVideoTheHostCannotPlayIsToldPaysNothingAndLeavesTheOfferOpen) {
    struct Case {
        const char* what;
        bool callFails;  // else the host takes the call, then reports that it failed
    };
    // The refusal last: the recording host keeps refusing once told to.
    for (const Case c : {Case{"the host reports a failure", false}, Case{"the call is refused", true}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        rewards = 0;
        if (c.callFails) game.host.failMethod("showRewardVideoAD");
        dialog().show(2, counting());
        game.click("btnVideo(1)");
        if (!c.callFails) {
            EXPECT_FALSE(game.isActive("ui_ts")) << "told before the host said anything";
            platform::RecordingHostBridge::deliver(game.scene().hostMessages(), "AdsManager", "videoFail",
                                                   "2");
            game.frame();
        }
        EXPECT_TRUE(game.isActive("ui_ts"));
        EXPECT_EQ(game.app().ui_ts->txt_ts->text, AdsManager::kVideoFailNotice);
        EXPECT_TRUE(game.isActive("ui_video"));
        // The failed request is over: a success reported after it pays nothing.
        hostReportsSuccess();
        EXPECT_EQ(rewards, 0);
    }
}

// The notice answers a failure only while a request is open, so a stray report does not put it on
// the screen.
TEST_F(Ads, AFailureReportWithNoVideoAskedForTellsNothing) {
    platform::RecordingHostBridge::deliver(game.scene().hostMessages(), "AdsManager", "videoFail", "");
    game.frame();
    EXPECT_FALSE(game.isActive("ui_ts"));
}

// An interstitial pays nothing, so its failure needs no notice. The refused call is recorded too,
// which is why the list holds two entries.
TEST_F(Ads, InterstitialsAreAskedOfTheHostAndAFailureIsDropped) {
    AdsManager::Instance()->showInser();
    game.host.failMethod("ShowInterstitialAD");
    EXPECT_NO_THROW(AdsManager::Instance()->showInser());
    EXPECT_EQ(game.host.calls(), (std::vector<std::string>{"ShowInterstitialAD()", "ShowInterstitialAD()"}));
}

}  // namespace
