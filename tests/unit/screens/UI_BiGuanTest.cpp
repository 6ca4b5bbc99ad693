/*
 * Drives the cultivation screen in a booted game and checks what a press of its button does to
 * experience, level, messages and floating numbers. A fixed nine-level table goes in before boot,
 * so expected sums can be worked out from its rows. Role state is written through App's static
 * setters, the screen is opened or shown to pick it up, and results are read from App, the labels
 * and the number objects under the screen. The clock is moved by hand for the bonus, while frames
 * move the animations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ImgPressNum.h"
#include "screens/UI_BiGuan.h"
#include "screens/UI_Main.h"
#include "screens/UI_TS.h"
#include "unit/support/GameHarness.h"

namespace {

// Levels whose numbers the tests reckon by hand: aptitude 7 at level 0, where 250 experience is needed;
// inner force falls from 10 to 8 at level 1, attack stays 20; level 2 asks stage 1 won.
std::string levelTable() {
    // The first two lines are headings, and an x marks a level without an awakening or without a
    // stage requirement.
    std::string text =
        "name,hp,def,atk,speed,talent,exp,jue_xing,need\r\nn,n,n,n,n,n,n,n,n\r\n"
        "L0,100,10,20,30,7,250,x,x\r\nL1,110,8,20,31,7,100,0,x\r\nL2,120,9,22,32,8,100,1,需通关昆仑派\r\n";
    for (int r = 3; r < 8; ++r)
        text.append("L").append(std::to_string(r)).append(",130,9,22,33,8,100,x,x\r\n");
    return text + "L8,200,12,30,40,9,0,3|4,x";
}

class Cultivation : public ::testing::Test {
protected:
    void SetUp() override {
        game.options().tables["level.csv"] = levelTable();
        game.prefs.setInt("has_agree", 1);
        game.boot();
        game.app().ui_cover->gameObject().setActive(false);
        game.app().ui_main->show(false);
        game.app().ui_main->ui_sign->btnClose();  // the day's sign-in opens by itself
    }
    UI_BiGuan& screen() { return *game.app().ui_main->ui_bi_guan; }
    void open() {
        // Goes through the menu's button. A fatal failure of the ASSERT below ends this helper and
        // not the test that called it.
        game.click("btnMain(1)");
        ASSERT_TRUE(game.isActive("ui_bi_guan"));
    }
    void press() { game.click("btnPress"); }
    bool shown(const engine::Ref<engine::GameObject>& object) const { return object->activeInHierarchy(); }
    std::string message() { return game.app().ui_ts->txt_ts->text; }
    // The floating numbers alive under the screen.
    std::vector<ImgPressNum*> numbers() {
        std::vector<ImgPressNum*> found;
        for (engine::GameObject* child : screen().gameObject().children())
            if (auto* number = child->getComponent<ImgPressNum>()) found.push_back(number);
        return found;
    }
    // The digits a number shows, read back from its sprites.
    static std::string digitsOf(const ImgPressNum& number) {
        // A digit is known by its position in res_num: images showing res_num[7] and res_num[0]
        // read as 70. Images switched off are unused places and are skipped.
        std::string digits;
        for (const auto& image : number.img_num) {
            if (!image->gameObject().activeSelf()) continue;
            for (size_t d = 0; d < number.res_num.size(); ++d)
                if (image->sprite == number.res_num[d]) digits += static_cast<char>('0' + d);
        }
        return digits;
    }
    void videoWatched() {
        platform::RecordingHostBridge::deliver(game.scene().hostMessages(), "AdsManager", "videoSuccess", "");
        game.frame();
    }

    GameHarness game;
};

// Level 0 gives 7 a press and 7 * 10 = 70 with the bonus, which fills 7/250 = 0.028 or 70/250 =
// 0.28 of the bar.
TEST_F(Cultivation, APressAddsTheAptitudeTenfoldWithTheBonusAndTheNumberShowsIt) {
    struct Case {
        bool bonus;
        int gain;
        const char* digits;
    };
    for (const Case c : {Case{false, 7, "7"}, Case{true, 70, "70"}}) {
        App::set_role_exp(0);
        // The bonus is kept as the clock time at which it ends, so 30 seconds ahead means running
        // and 0 means none.
        App::set_time_bi_guan_up(c.bonus ? App::current_time() + 30 : 0);
        open();
        press();
        EXPECT_EQ(App::role_exp(), c.gain) << "bonus " << c.bonus;
        ASSERT_EQ(numbers().size(), 1u);
        EXPECT_EQ(digitsOf(*numbers()[0]), c.digits);
        EXPECT_NEAR(screen().img_exp->fillAmount, c.gain / 250.0f, 1e-6f);
        game.frames(30);  // half a second: risen and gone
        EXPECT_TRUE(numbers().empty());
        screen().btnClose();
    }
}

// 243 + 7 = 250 meets the need exactly and 240 + 70 = 310 passes it by 60; both end at level 1
// with 0 experience.
TEST_F(Cultivation, ReachingTheNeedRaisesOneLevelInOneSaveAndTellsTheNewLevel) {
    struct Case {
        int exp;
        bool bonus;
    };
    // Exactly the need; and 310 of 250, whose excess is lost.
    for (const Case c : {Case{243, false}, Case{240, true}}) {
        App::set_role_level(0);
        App::set_role_exp(c.exp);
        App::set_time_bi_guan_up(c.bonus ? App::current_time() + 30 : 0);
        open();
        const int saves = game.prefs.saveCount();
        press();
        EXPECT_EQ(game.prefs.saveCount(), saves + 1) << "role_level and role_exp saved together";
        EXPECT_EQ(App::role_level(), 1);
        EXPECT_EQ(App::role_exp(), 0);
        EXPECT_TRUE(game.isActive("ui_ts"));
        // Levels are stored from 0 and shown from 1, so role_level 1 reads as 2 here and the next
        // level as 3.
        EXPECT_EQ(message(), "九阳神功 提升至第2重");
        EXPECT_EQ(screen().txt_level->text, "九阳神功 第2重");
        EXPECT_EQ(screen().txt_next_level->text, "九阳神功 第3重");
        EXPECT_EQ(screen().img_exp->fillAmount, 0.0f);
        game.click("btnClose");
        screen().btnClose();
    }
}

TEST_F(Cultivation, AStageRequirementNotMetTellsItAndAddsNothing) {
    App::set_role_level(2);
    App::set_role_exp(5);
    open();
    press();
    EXPECT_EQ(message(), "升级九阳神功，需通关昆仑派。");
    EXPECT_EQ(App::role_exp(), 5);
    EXPECT_TRUE(numbers().empty());
    game.click("btnClose");
    // One star on stage 1 meets the requirement of row 2. The screen stays open, which shows that
    // the press itself looks the requirement up.
    App::setSmallGkStar(1, 1);
    press();
    EXPECT_EQ(App::role_exp(), 5 + 8);
    EXPECT_FALSE(game.isActive("ui_ts"));
}

// Row 7 gives 8 a press, so 93 + 8 = 101 passes the need of 100 and reaches the last level.
TEST_F(Cultivation, TheLastLevelOpensBigStageOneAndLeavesNothingToCultivate) {
    App::set_role_level(7);
    App::set_role_exp(93);
    open();
    EXPECT_EQ(App::getBigGkOpen(1), 0);
    press();
    EXPECT_EQ(App::role_level(), 8);
    EXPECT_EQ(App::getBigGkOpen(1), 1);
    EXPECT_EQ(message(), "九阳神功 提升至第9重");
    EXPECT_EQ(screen().txt_level->text, "九阳神功 第9重");
    for (auto* hidden : {&screen().img_exp_bg, &screen().btn_video_up, &screen().img_time})
        EXPECT_FALSE(shown(*hidden));
    EXPECT_FALSE(screen().txt_next_level->gameObject().activeInHierarchy());
    EXPECT_FALSE(screen().txt_can_jue->gameObject().activeInHierarchy());
    game.click("btnClose");
    screen().videoSuccess();  // a late bonus shows nothing at the last level
    EXPECT_FALSE(shown(screen().img_time));
    // Shut again by hand so that a press which opened the stage a second time would be noticed.
    App::setBigGkOpen(1, 0);
    press();
    EXPECT_EQ(App::role_exp(), 0);
    EXPECT_EQ(App::getBigGkOpen(1), 0) << "opened on reaching the level, not again";
    EXPECT_FALSE(game.isActive("ui_ts"));
}

// Each suffix is the next row minus the current one: 110 - 100 = +10 in green, 8 - 10 = -2 in red,
// and equal values such as attack 20 get none. Row 8 has no next row and shows plain values.
TEST_F(Cultivation, TheAttributesShowTheNextLevelsChangeInColour) {
    struct Case {
        int level;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {0,
         {"100 <color=#00FF00>+10</color>", "10 <color=#FF0000>-2</color>", "20",
          "30 <color=#00FF00>+1</color>", "7"}},
        {8, {"200", "12", "30", "40", "9"}},
    };
    for (const Case& c : cases) {
        App::set_role_level(c.level);
        screen().show();
        for (size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(screen().txt_value[i]->text, c.values[i]) << "level " << c.level << ", attribute " << i;
        }
    }
}

// The level's own row counts as reached: level 1 lists skill 0 from row 1 and announces skill 1
// from row 2.
TEST_F(Cultivation, TheAwakeningsNameTheSkillsOfTheLevelsReachedAndOfTheNext) {
    struct Case {
        int level;
        const char* unlocked;
        const char* next;  // none at the last level, where the label is hidden
    };
    // Rows 1 and 2 awaken skills 0 and 1, row 8 skills 3 and 4 (the shipped skill table's names).
    const Case cases[] = {
        {0, "无", "可觉醒武魂: 御剑术"},
        {1, " 御剑术", "可觉醒武魂: 惊鸿剑气"},
        {7, " 御剑术 惊鸿剑气", "可觉醒武魂: 火焰刀 回旋飞刀"},
        {8, " 御剑术 惊鸿剑气 火焰刀 回旋飞刀", nullptr},
    };
    open();
    for (const Case& c : cases) {
        App::set_role_level(c.level);
        screen().show();
        EXPECT_EQ(screen().txt_jue_xing->text, c.unlocked) << "level " << c.level;
        EXPECT_EQ(screen().txt_can_jue->gameObject().activeSelf(), c.next != nullptr);
        if (c.next) {
            EXPECT_EQ(screen().txt_can_jue->text, c.next) << "level " << c.level;
        }
    }
}

TEST_F(Cultivation, TheBonusVideoCountsDownOnTheClock) {
    open();
    game.click("btn_video_up");
    EXPECT_EQ(game.app().ui_video->txt_video->text, "观看完整视频，获得10倍领悟能力持续60秒？");
    game.click("btnVideo(1)");
    EXPECT_EQ(game.host.calls().back(), "showRewardVideoAD(3)");
    EXPECT_FALSE(shown(screen().img_time)) << "nothing until the video is reported watched";
    videoWatched();
    EXPECT_EQ(App::time_bi_guan_up(), App::current_time() + 60);
    EXPECT_TRUE(shown(screen().img_time));
    EXPECT_FALSE(shown(screen().btn_video_up));
    game.clock.advance(1);
    game.frame();
    EXPECT_EQ(screen().txt_time->text, "00:59");
    // 1 + 59 = 60 seconds lands exactly on the end time, where the bonus already counts as over
    // and the video button is back.
    game.clock.advance(59);
    game.frame();
    EXPECT_EQ(screen().txt_time->text, "00:00");
    EXPECT_FALSE(shown(screen().img_time));
    EXPECT_TRUE(shown(screen().btn_video_up));
    press();
    EXPECT_EQ(App::role_exp(), 7) << "the bonus is over";
}

// Closing does not stop the countdown, since the end time is what is stored: 60 - 20 leaves 40
// seconds, and 40 more use them up.
TEST_F(Cultivation, ABonusRunsOnWhileTheScreenIsClosed) {
    open();
    screen().videoSuccess();
    game.click("btnBack");
    EXPECT_FALSE(game.isActive("ui_bi_guan"));
    game.clock.advance(20);
    open();
    game.frame();
    EXPECT_EQ(screen().txt_time->text, "00:40");
    screen().btnClose();
    game.clock.advance(40);
    open();
    // No frame runs between opening and this check, so opening itself has to notice that the bonus
    // has ended.
    EXPECT_FALSE(shown(screen().img_time));
    EXPECT_TRUE(shown(screen().btn_video_up));
}

// The press adds -3 to 2 and the result, -1, is held at 0. The floating number leaves the sign out
// and reads 3.
TEST_F(Cultivation, ANegativeAptitudeShowsOnlyDigitsAndTakesExperienceNoLowerThanNone) {
    App::setBaseRoleValue(4, -10);  // 7 - 10 = -3
    App::set_role_exp(2);
    open();
    press();
    EXPECT_EQ(App::role_exp(), 0);
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(digitsOf(*numbers()[0]), "3");
    EXPECT_EQ(App::role_level(), 0);
}

TEST_F(Cultivation, ANumberLongerThanItsImagesShowsAsManyDigitsAsFit) {
    open();
    press();
    ImgPressNum& number = *numbers()[0];
    // The lowest int, written as a subtraction because 2147483648 does not fit in an int. Neither
    // does its magnitude, so the digits cannot come from simply negating the value as an int.
    number.init(-2147483647 - 1);
    EXPECT_EQ(digitsOf(number), "2147483648");
    number.img_num.resize(3);
    number.init(98765);
    EXPECT_EQ(digitsOf(number), "987");
}

}  // namespace

namespace {

// Strict comparisons let rectangles that merely touch count as apart: x 0 with width 10 and x 10
// do not overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST_F(Cultivation, QuickPressesRiseSideBySideNeverOverEachOther) {
    open();
    for (const int framesBetween : {3, 6}) {  // twenty and ten presses a second
        SCOPED_TRACE(framesBetween);
        App::set_role_exp(0);  // no level rises in between
        for (int i = 0; i < 6; ++i) {
            press();
            game.frames(framesBetween);
        }
        const std::vector<ImgPressNum*> rising = numbers();
        // With fewer than two numbers alive the pair loop below would compare nothing and pass
        // emptily.
        ASSERT_GE(rising.size(), 2u);
        for (size_t i = 0; i < rising.size(); ++i)
            for (size_t j = i + 1; j < rising.size(); ++j)
                EXPECT_FALSE(overlap(rising[i]->bounds(), rising[j]->bounds())) << i << " and " << j;
        game.frames(40);  // all risen and gone
        ASSERT_TRUE(numbers().empty());
    }
}

// 245 + 7 = 252 and 93 + 7 = 100 both raise the level, after which the bar starts at 0 over the
// new level's need.
TEST_F(Cultivation, TheBarShowsTheExperienceOverTheNeedOfTheLevelReached) {
    struct Case {
        int level, exp;
        const char* before;
        const char* after;  // one press of aptitude 7 later
    };
    const Case cases[] = {
        {0, 0, "0/250", "7/250"},
        {0, 245, "245/250", "0/100"},  // the level rises: the next level's need
        {1, 93, "93/100", "0/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        App::set_role_level(c.level);
        App::set_role_exp(c.exp);
        App::set_time_bi_guan_up(0);
        open();
        EXPECT_EQ(screen().txt_exp->text, c.before);
        press();
        EXPECT_EQ(screen().txt_exp->text, c.after);
        if (game.isActive("ui_ts")) game.click("btnClose");
        screen().btnClose();
    }
}
