/*
 * Takes battles to their end by win, loss, revive or pause exit and checks what is shown, paid and
 * saved. The fixture forces the outcome by setting the battle's own state, waits out the delay,
 * then clicks the screen's buttons and plays host messages as the advertising side would. Coins
 * and rewards shown on the end screen are paid only after OK, in the middle of the fade. Progress
 * lives in App's saved values and carries over between battles within one test, so loops over
 * cases set or reset it themselves. The last tests cover the reward tiles and the damage list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/ImgEndSkill.h"
#include "battle/ImgReward.h"
#include "battle/UI_End.h"
#include "core/App.h"
#include "core/AttackTable.h"
#include "core/CsvManager.h"
#include "core/EquipTable.h"
#include "core/ResManager.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/RecordingHostBridge.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"
#include "unit/support/BattleHarness.h"

namespace {

constexpr int kFadeFrames = 60;      // both halves of the fade and a little more
constexpr int kBeforeMidpoint = 15;  // well inside the first half
constexpr int kStarterMoney = 200;   // a new save's balance
constexpr int kNone = -1;

// Tests open stage 0 by default and call open() again for another fight. Stars and other saved
// progress that a battle should start from are set before that call.
class BattleEnd : public ::testing::Test {
protected:
    void SetUp() override { open(0); }

    // A battle without waves or boss call, with the screens above it out of the way of clicks.
    void open(int fight) {
        battle.startBattle(fight, true);
        game().GameTime = 100000;
        battle.app().ui_cover->gameObject().setActive(false);
        battle.app().ui_logo->gameObject().setActive(false);
    }
    // The last enemy of a finished schedule has died, and the win delay has passed.
    void win(int coins) {
        // Set before dealWin, since the end screen adds the collected coins to the stage's reward.
        App::game_get_money = coins;
        game().game_battle_step = game().max_step_count;
        game().boss_is_dead = 1;
        game().dealWin();
        battle.seconds(1.1f);
        ASSERT_TRUE(battle.isActive("ui_end"));
    }
    // The blow is far larger than the hero's life. What appears after the delay depends on the
    // battle: the revive offer at the first fall, the end screen once the revive has been used.
    void fall() {
        battle.hero().beAttack(1000000, 0);
        battle.seconds(1.1f);
    }
    // Falls, refuses the revive and so reaches the end screen.
    void lose(int coins) {
        App::game_get_money = coins;
        fall();
        battle.click("btnNo");
        ASSERT_TRUE(battle.isActive("ui_end"));
    }
    // The host activity reports the last reward video as watched.
    void videoWatched() {
        // The message is queued as the host would queue it and reaches the game in the frame that
        // follows, so callers can check the result at once.
        platform::RecordingHostBridge::deliver(battle.scene().hostMessages(), "AdsManager", "videoSuccess",
                                               "");
        battle.frame();
    }
    // Runs through the whole fade, because payment and the change of screen happen while it covers
    // the view and not at the click.
    void pressOK() {
        battle.click("btnOK");
        battle.frames(kFadeFrames);
    }

    UI_Game& game() { return battle.game(); }
    UI_End& end() { return *battle.app().ui_end; }
    ImgReward& tile(int index) { return *end().img_reward[static_cast<size_t>(index)]; }
    float timeScale() { return battle.scene().time().timeScale(); }
    // Counts each star's own flag, so the result does not depend on whether the tile or the screen
    // above it is active.
    int shownStars(ImgReward& reward) {
        int shown = 0;
        for (const auto& star : reward.img_star)
            shown += star->activeSelf() ? 1 : 0;
        return shown;
    }
    size_t equipment() { return battle.app().equipManager->equip_list.size(); }

    BattleHarness battle;
};

// Follows the money all the way: 40 collected plus 100 for the stage shows 140, the watched video
// makes it 700, and the starting 200 becomes 900 after OK. Each stage is checked for what must not
// have happened yet: no multiplying at the click on the video button, no payment before the fade
// has covered the screen.
TEST_F(BattleEnd, FirstWinPaysTheStageRewardFiveTimesAfterTheVideoAndAdvancesTheStage) {
    const size_t owned = equipment();
    win(40);

    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(end().img_win->activeSelf());
    EXPECT_FALSE(end().img_lose->activeSelf());
    EXPECT_EQ(end().txt_money->text, "+ 140") << "40 collected and the first row's 100";
    EXPECT_TRUE(end().btn_video->activeSelf());
    ASSERT_TRUE(tile(0).gameObject().activeSelf()) << "eq|0|2";
    EXPECT_FALSE(tile(1).gameObject().activeSelf());
    EXPECT_EQ(tile(0).txt_name->text, "独孤剑法");
    EXPECT_EQ(shownStars(tile(0)), 2);

    battle.click("btnVideo");
    // The number tells the host which reward is meant: 10 for the end screen's, while the revive
    // asks with 11.
    EXPECT_EQ(battle.host.calls().back(), "showRewardVideoAD(10)");
    EXPECT_EQ(end().txt_money->text, "+ 140") << "nothing until the video is reported watched";
    videoWatched();
    EXPECT_EQ(end().txt_money->text, "+ 700");
    EXPECT_FALSE(end().btn_video->activeSelf());
    // The host may report the same video again; 700 must not become 3500.
    videoWatched();
    EXPECT_EQ(end().endTotal(), 700) << "a repeated report multiplies nothing";

    battle.click("btnOK");
    // Stops inside the first half of the fade, where the end screen is still up and the balance
    // must be untouched.
    battle.frames(kBeforeMidpoint);
    EXPECT_EQ(App::total_money(), kStarterMoney) << "paid while the fade covers the screen";
    EXPECT_TRUE(battle.isActive("ui_end"));
    battle.frames(kFadeFrames);

    EXPECT_EQ(App::total_money(), kStarterMoney + 700);
    EXPECT_EQ(App::getSmallGkStar(0), 1);
    EXPECT_EQ(App::getSmallGkOpen(1), 1) << "stage 1 may now be opened by a video";
    ASSERT_EQ(equipment(), owned + 1);
    const EquipData& item = *battle.app().equipManager->equip_list.back();
    EXPECT_EQ(item.equip_index, 0);
    // The tile showed two stars for this item, which is stored as level 1.
    EXPECT_EQ(item.equip_level, 1) << "levels are stored from 0";
    EXPECT_EQ(item.in_equip_state, 0);
    EXPECT_EQ(battle.prefs.getString("EquipManager"), battle.app().equipManager->toJson()) << "saved";
    EXPECT_FALSE(battle.isActive("ui_end"));
    EXPECT_FALSE(battle.isActive("ui_game"));
    EXPECT_TRUE(battle.isActive("ui_main"));
    EXPECT_TRUE(battle.isActive("ui_gk")) << "the stage select opened again";
    EXPECT_FALSE(battle.isActive("ui_change"));
    EXPECT_EQ(timeScale(), 1.0f);
}

// The stars held before the win choose the reward row: with none, stage 0 pays its first row's
// 100, with one its second row's 150. From three stars on, the third row's coins are still paid,
// but no star and no item or skill is added.
TEST_F(BattleEnd, EachWinUsesTheRowOfTheStarsHeldAndOnlyTheFirstThreeGiveStarsAndItems) {
    struct Case {
        int stage;
        // Held before the win, so it is also the index of the reward row, up to the third.
        int stars;
        int nextOpen;  // the next stage's open state before the win
        int coins;     // the stage reward added to 10 collected
        // Index of the one tile expected to show, or kNone when both stay hidden.
        int tileShown;
        int starsAfter;
        int nextOpenAfter;
        size_t itemsAdded;
        int skill9;
    };
    const Case cases[] = {
        {0, 0, 2, 100, 0, 1, 2, 1, 0},          // a next stage already open stays open
        {0, 1, 0, 150, 0, 2, 0, 1, 0},          // only a first win opens the next stage
        {2, 3, 0, 460, kNone, 3, 0, 0, 0},      // later wins: the third row's coins only
        {2, 0, 0, 300, 1, 1, 1, 0, 1},          // sk|19|1
        {2, 2, 0, 460, 1, 3, 0, 0, 3},          // sk|19|3 sets the level outright
        {3, 0, kNone, 450, 0, 1, kNone, 1, 0},  // the last stage has no next one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " with " + std::to_string(c.stars) + " stars");
        // Saved progress is set before the battle opens, and the skill level is cleared because an
        // earlier case may have raised it.
        App::setSmallGkStar(c.stage, c.stars);
        if (c.nextOpen != kNone) App::setSmallGkOpen(c.stage + 1, c.nextOpen);
        App::set_skill_atk9_level(0);
        open(c.stage);
        // Read after the setup, so each case measures only its own win although the balance grows
        // from case to case.
        const int money = App::total_money();
        const size_t owned = equipment();

        win(10);
        EXPECT_EQ(end().endTotal(), 10 + c.coins);
        // Both tiles are compared, so a tile shown wrongly beside the right one fails too. kNone
        // equals neither index and therefore expects both hidden.
        for (int t = 0; t < 2; ++t)
            EXPECT_EQ(tile(t).gameObject().activeSelf(), t == c.tileShown) << "tile " << t;
        pressOK();

        EXPECT_EQ(App::total_money(), money + 10 + c.coins);
        EXPECT_EQ(App::getSmallGkStar(c.stage), c.starsAfter);
        if (c.nextOpen != kNone) {
            EXPECT_EQ(App::getSmallGkOpen(c.stage + 1), c.nextOpenAfter);
        }
        EXPECT_EQ(equipment(), owned + c.itemsAdded);
        EXPECT_EQ(App::skill_atk9_level(), c.skill9);
    }
    // Winning the last stage must not write an open state for a stage 4 that does not exist.
    EXPECT_FALSE(battle.prefs.hasKey("small_gk_open4"));
}

// The other stages already hold three stars and the last one holds one. The first win brings it to
// two and opens nothing, the second to three and opens the mode, and the third leaves the mode
// open.
TEST_F(BattleEnd, SecondEndlessModeOpensWithTheWinThatGivesTheLastStageItsThirdStar) {
    for (int stage = 0; stage < 3; ++stage)
        App::setSmallGkStar(stage, 3);
    App::setSmallGkStar(3, 1);
    for (int expected : {0, 1, 1}) {
        open(3);
        win(0);
        pressOK();
        EXPECT_EQ(App::getBigGkOpen(2), expected)
            << "after the win to " << App::getSmallGkStar(3) << " stars";
    }
}

// With a total of 0 there is nothing for the video to multiply, so its button is hidden, and
// pressing OK must leave the balance as it was.
TEST_F(BattleEnd, ALossWithoutCoinsHidesTheVideoAndPaysNothing) {
    const int money = App::total_money();
    // Forgets the calls made while opening the battle, so the comparison below can demand that the
    // loss makes exactly one.
    battle.host.clearCalls();
    lose(0);

    EXPECT_EQ(battle.host.calls(), std::vector<std::string>{"ShowInterstitialAD()"});
    EXPECT_TRUE(end().img_lose->activeSelf());
    EXPECT_FALSE(end().img_win->activeSelf());
    EXPECT_FALSE(end().btn_video->activeSelf());
    EXPECT_EQ(end().txt_money->text, "+ 0");
    EXPECT_FALSE(tile(0).gameObject().activeSelf());
    EXPECT_FALSE(tile(1).gameObject().activeSelf());
    pressOK();

    EXPECT_EQ(App::total_money(), money);
    EXPECT_EQ(App::getSmallGkStar(0), 0);
    EXPECT_TRUE(battle.isActive("ui_main"));
}

// An endless fight has no stage reward: the 25 collected coins are the whole total. All stages are
// given three stars first, so that an end wrongly handled as a stage win would show up in the
// second endless mode's state.
TEST_F(BattleEnd, ALostEndlessBattlePaysItsCoinsAndChangesNoStage) {
    for (int stage = 0; stage < 4; ++stage)
        App::setSmallGkStar(stage, 3);  // a win now would open the second endless mode
    open(UI_Game::kEndlessFight);
    const int money = App::total_money();
    lose(25);

    EXPECT_EQ(end().txt_money->text, "+ 25");
    EXPECT_TRUE(end().btn_video->activeSelf());
    pressOK();

    EXPECT_EQ(App::total_money(), money + 25);
    for (int stage = 0; stage < 4; ++stage)
        EXPECT_EQ(App::getSmallGkStar(stage), 3);
    // Starts at 1, as in the other checks of what a win opens.
    for (int stage = 1; stage < 4; ++stage)
        EXPECT_EQ(App::getSmallGkOpen(stage), 0);
    EXPECT_EQ(App::getBigGkOpen(2), 0);
}

// The best time is kept apart for each endless mode and is saved when the end screen appears, not
// when OK is pressed. The cases cover no earlier best, a best that is beaten in either mode, and
// one that stands.
TEST_F(BattleEnd, AnEndlessBattleShowsTheTimeSurvivedAgainstTheBestSavedAndMarksANewBest) {
    // The tally takes 60 steps for a second, so a minute is 60 * 60.
    constexpr int kStepsPerMinute = 3600;
    struct Case {
        int fight;
        int bestBefore;  // seconds
        bool beaten;
    };
    for (const Case c :
         {Case{100, 0, true}, Case{100, 60, true}, Case{101, 60, true}, Case{100, 9999, false}}) {
        SCOPED_TRACE("fight " + std::to_string(c.fight) + " best " + std::to_string(c.bestBefore));
        // Fight 100 is endless mode 0 and fight 101 is mode 1; the saved key ends in that number.
        const int endless = c.fight - UI_Game::kEndlessFight;
        battle.prefs.setInt("wujin_best_time" + std::to_string(endless), c.bestBefore);
        open(c.fight);
        // Counts two minutes straight into the tally instead of playing them. The fall adds its
        // own steps, so the time survived is at least 120 seconds and is read back, not assumed.
        for (int i = 0; i < 2 * kStepsPerMinute; ++i)
            game().tally.addBattleStep();
        lose(0);
        const int survived = game().tally.battleSeconds();
        ASSERT_GE(survived, 120);

        EXPECT_EQ(end().img_new_best->activeSelf(), c.beaten);
        EXPECT_TRUE(end().img_note->activeSelf());
        const int best = c.beaten ? survived : c.bestBefore;
        EXPECT_EQ(App::getWujinBestTime(endless), best);  // saved before OK
        // 1 - endless is the other mode, whose best must not have been touched.
        EXPECT_EQ(battle.prefs.getInt("wujin_best_time" + std::to_string(1 - endless), 0), 0);
        EXPECT_EQ(end().txt_note->text, "存活 " + UI_Game::TimeToString(static_cast<float>(survived)) +
                                            "\n最佳 " + UI_Game::TimeToString(static_cast<float>(best)));
        // Cleared so that the next case finds 0 for the other mode: the best set by fight 100
        // would otherwise fail the check made for fight 101.
        battle.prefs.setInt("wujin_best_time" + std::to_string(endless), 0);
        pressOK();
    }
}

// The note line is shared: an endless battle puts its times there, a stage battle a fixed
// sentence. Stage 0 must not be mistaken for endless mode 0 when a best is saved.
TEST_F(BattleEnd, AStageBattlesEndHasNoBestTime) {
    lose(0);
    EXPECT_FALSE(end().img_new_best->activeSelf());
    EXPECT_EQ(end().txt_note->text, "胜败乃兵家常事");
    EXPECT_EQ(App::getWujinBestTime(0), 0);
}

// Leaving through the pause screen is neither a win nor a loss: no coins, no star and no fade, and
// the battle's objects are gone at once.
TEST_F(BattleEnd, PauseStopsTheBattleAndItsExitLeavesWithNothingPaid) {
    battle.click("btnPause");
    EXPECT_TRUE(battle.isActive("ui_pause"));
    EXPECT_EQ(timeScale(), 0.0f);
    // Thirty steps at a time scale of 0 must leave the counter exactly equal, while five steps
    // after resuming must change it.
    const float clock = game().counter_game;
    battle.steps(30);
    EXPECT_EQ(game().counter_game, clock) << "the battle stands still";

    battle.click("btnContinue");
    EXPECT_FALSE(battle.isActive("ui_pause"));
    EXPECT_EQ(timeScale(), 1.0f);
    battle.steps(5);
    EXPECT_NE(game().counter_game, clock);

    const int money = App::total_money();
    // Coins and an enemy are put in place so that the exit has something it must not pay and
    // something it must clear away.
    App::game_get_money = 30;
    battle.spawnEnemy(0, {6.0f, 0.0f, 0.0f});
    battle.click("btnPause");
    battle.click("btnExit");

    EXPECT_FALSE(battle.isActive("ui_pause"));
    EXPECT_FALSE(battle.isActive("ui_game"));
    EXPECT_TRUE(battle.isActive("ui_main"));
    EXPECT_TRUE(battle.isActive("ui_gk")) << "the stage select opened again";
    EXPECT_FALSE(battle.isActive("ui_change")) << "no fade";
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(App::total_money(), money);
    EXPECT_EQ(App::game_result, App::Result_type::Count);
    EXPECT_EQ(App::getSmallGkStar(0), 0);
    EXPECT_EQ(battle.count(*game().sp_layer, "game_enemy"), 0u) << "the battle is cleaned";
}

// Place, experience and coins are given values unlike a fresh battle's, so a revive that restarted
// the battle would be noticed. The battle stands still while the offer is open, and only the
// report of a watched video ends it.
TEST_F(BattleEnd, ReviveRestoresLifeKeepsTheBattleAndProtectsForTwoSeconds) {
    battle.placeHero({3.0f, -2.0f, 0.0f});
    game().game_exp = 3;
    App::game_get_money = 12;
    fall();
    ASSERT_TRUE(battle.isActive("ui_relive"));
    EXPECT_FALSE(battle.isActive("ui_end"));
    EXPECT_EQ(timeScale(), 0.0f);

    battle.click("btnVideo");
    EXPECT_EQ(battle.host.calls().back(), "showRewardVideoAD(11)");
    battle.steps(20);
    EXPECT_TRUE(battle.isActive("ui_relive")) << "an unfinished video changes nothing";

    // Taken just before the report, because the revive must leave both position and battle clock
    // as they are.
    const engine::Vec3 at = battle.hero().gameObject().position();
    const int clock = game().GameTime;
    videoWatched();

    EXPECT_FALSE(battle.isActive("ui_relive"));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(App::game_del_hp, 0);
    EXPECT_EQ(game().game_is_win, UI_Game::WinType::None);
    EXPECT_EQ(battle.hero().can_relive, 1);
    EXPECT_EQ(battle.hero().gameObject().position(), at);
    EXPECT_EQ(game().GameTime, clock);
    EXPECT_EQ(game().game_exp, 3);
    EXPECT_EQ(App::game_get_money, 12);

    // can_relive stays at 1 and does not count up when the same report arrives twice.
    videoWatched();
    EXPECT_EQ(battle.hero().can_relive, 1) << "a repeated report grants nothing more";

    // Blows fall at 0, 1.9 and 2.1 seconds after the revive. The first two lie within the two
    // seconds of protection and cost nothing; the third must take life.
    battle.hero().beAttack(50, 0);
    battle.seconds(1.9f);
    battle.hero().beAttack(50, 0);
    EXPECT_EQ(App::game_del_hp, 0) << "protected";
    battle.seconds(0.2f);
    battle.hero().beAttack(50, 0);
    EXPECT_GT(App::game_del_hp, 0);
}

// One revive is granted for each battle, so with can_relive at 1 the second fall skips the offer.
TEST_F(BattleEnd, ASecondFallGoesStraightToTheEndScreen) {
    fall();
    battle.click("btnVideo");
    videoWatched();
    ASSERT_EQ(battle.hero().can_relive, 1);
    // Outlasts the protection of two seconds; a blow within it would do no harm and the hero would
    // not fall.
    battle.seconds(2.1f);
    fall();

    EXPECT_FALSE(battle.isActive("ui_relive"));
    EXPECT_TRUE(battle.isActive("ui_end"));
    EXPECT_EQ(App::game_result, App::Result_type::Lose);
}

// The video is asked for and then refused, so its report can still arrive after the loss is
// decided. It must not start time again or close the end screen.
TEST_F(BattleEnd, RefusingTheReviveShowsTheLoss) {
    fall();
    battle.click("btnVideo");
    battle.click("btnNo");

    EXPECT_FALSE(battle.isActive("ui_relive"));
    EXPECT_TRUE(battle.isActive("ui_end"));
    EXPECT_EQ(App::game_result, App::Result_type::Lose);
    EXPECT_TRUE(end().img_lose->activeSelf());
    EXPECT_EQ(timeScale(), 0.0f);
    videoWatched();
    EXPECT_EQ(timeScale(), 0.0f) << "a report after refusing revives no one behind the end screen";
    EXPECT_TRUE(battle.isActive("ui_end"));
}

// One tile is filled again and again with different kinds of reward, so each call has to undo what
// the last one showed. Attack skills are numbered from 10 on in reward indices: 15 takes the
// picture of skill 5, just as sk|19 raises skill 9.
TEST_F(BattleEnd, RewardTilePicturesItemsSkillsElixirsAndCoins) {
    ImgReward& reward = tile(0);
    const ResManager& res = *ResManager::Instance();
    CsvManager& csv = *CsvManager::Instance();

    reward.init(3, 2);
    EXPECT_EQ(reward.img_reward->sprite, res.res_equip_small[3]);
    // The name comes from a table row, not from the index itself: item 3 is read from row 12, and
    // skill 5 below from row 30.
    EXPECT_EQ(reward.txt_name->text, csv.cell(csv.equip_data, EquipTable::kNameColumn, 12));
    EXPECT_EQ(shownStars(reward), 2);
    EXPECT_TRUE(reward.img_reward->gameObject().activeSelf());
    EXPECT_FALSE(reward.img_money->activeSelf());

    reward.init(15, 4);
    EXPECT_EQ(reward.img_reward->sprite, res.res_skill_atk[5]);
    EXPECT_EQ(reward.txt_name->text, csv.cell(csv.skill_atk_data, AttackTable::kNameColumn, 30));
    EXPECT_EQ(shownStars(reward), 4);

    reward.initDanyao(2);
    EXPECT_EQ(reward.img_reward->sprite, res.res_danyao[2]);
    EXPECT_EQ(reward.txt_name->text, "九花玉露丸");
    EXPECT_EQ(shownStars(reward), 0);

    reward.initMoney(500);
    EXPECT_EQ(reward.txt_name->text, "500");
    EXPECT_FALSE(reward.img_reward->gameObject().activeSelf());
    EXPECT_TRUE(reward.img_money->activeSelf());
    EXPECT_EQ(shownStars(reward), 0);

    // Back from coins to an item: the picture that initMoney hid must return and the coin picture
    // must go.
    reward.init(0, 1);
    EXPECT_TRUE(reward.img_reward->gameObject().activeSelf());
    EXPECT_FALSE(reward.img_money->activeSelf());
    EXPECT_EQ(shownStars(reward), 1);
}

}  // namespace

// Every star row of the kit lies on a row of hollow stars, shown while the row shows any star.
TEST_F(BattleEnd, ARewardTilesMissingStarsShowHollowAndATileWithoutStarsShowsNone) {
    ImgReward& reward = tile(0);
    // The test opens no battle end, so screen and tile are switched on by hand.
    end().gameObject().setActive(true);
    reward.gameObject().setActive(true);
    const engine::GameObject* hollow = reward.gameObject().findChild("img_star_empty");
    ASSERT_NE(hollow, nullptr);
    // Looks at the children's own flags, so the stars have to be switched off one by one and
    // hiding their parent is not enough.
    const auto hollowShown = [&] {
        int shown = 0;
        for (const engine::GameObject* star : hollow->children())
            shown += star->activeSelf() ? 1 : 0;
        return shown;
    };
    struct Case {
        const char* what;
        std::function<void()> init;
        int filled, hollow;
    };
    // The number of hollow stars is four whether two or four are earned, since the earned ones lie
    // on top. Kinds with and without stars alternate, so the row must both disappear and come back
    // on the same tile.
    const Case cases[] = {
        {"an item of 2 stars", [&] { reward.init(3, 2); }, 2, 4},
        {"coins", [&] { reward.initMoney(50); }, 0, 0},
        {"an item of 4 stars", [&] { reward.init(3, 4); }, 4, 4},
        {"an elixir", [&] { reward.initDanyao(1); }, 0, 0},
    };
    for (const Case& c : cases) {
        c.init();
        battle.frame();
        EXPECT_EQ(shownStars(reward), c.filled) << c.what;
        EXPECT_EQ(hollowShown(), c.hollow) << c.what;
    }
    // Of two siblings the one with the lower index is drawn first and so lies underneath.
    EXPECT_LT(hollow->siblingIndex(), reward.img_star[0]->siblingIndex()) << "drawn under the earned stars";
}

// The end screen shows what the battle was, as the battle counted it: the time it ran (not the time
// paused), the enemies slain, the level, and every attack skill held with its damage, most first, the
// pick-up bomb once it struck, their sum, and bars against the largest.
TEST_F(BattleEnd, FiguresAndDamageListAreTheBattlesOwnCounts) {
    // Two more skills join the sword, so the list has several lines to put in order. initGameSkill
    // is called after both are in the list, for the hero to take them up.
    SkillManager& skills = *SkillManager::Instance();
    skills.addGameSkillList(skills.getSkillAtkData(SkillIndex::kFlames, 0));
    skills.addGameSkillList(skills.getSkillAtkData(SkillIndex::kRing, 0));
    battle.hero().initGameSkill();
    for (int i = 0; i < 6; ++i) {  // standing foes that cannot hurt the hero
        // Three foes stand on each side at x -3 and 3, with y -1, 0 and 1.
        EnemyGame& foe = battle.spawnEnemy(0, {i < 3 ? -3.0f : 3.0f, static_cast<float>(i % 3) - 1.0f, 0.0f});
        foe.move_speed = 0.0f;
        foe.enemy_atk = 0;
        // Those on the right outlast the flames and the ring, so the swords reach some foe too.
        if (i >= 3) foe.enemy_hp = foe.enemy_max_hp = 1000000;
    }
    // The only battle time before the fall, hence the 00:20 expected on the screen.
    battle.seconds(20.0f);
    battle.click("btnPause");
    battle.frames(200);  // paused: no battle time
    battle.click("btnContinue");
    // Credited directly, so the bomb's line appears with a known damage of 7 without a bomb being
    // picked up.
    game().tally.addDamage(BattleTally::kBomb, 7);
    // Levels count from 0, so 4 is shown as Lv.5.
    game().game_level = 4;
    lose(0);
    // The sturdy foes are still struck in the second the fall takes: the screen shows the final counts.
    const BattleTally tally = game().tally;
    // Read after the fall like the tally, because foes can still be struck while the delay runs.
    const int slain = game().kill_enemy_num;
    ASSERT_GT(tally.damage(SkillIndex::kSword), 0) << "the sword struck the foes around the hero";

    EXPECT_EQ(end().txt_time->text, "00:20") << "neither the pause nor the second after the fall";
    EXPECT_EQ(end().txt_kill->text, std::to_string(slain));
    EXPECT_EQ(end().txt_level->text, "Lv.5");
    // Only the number of visible lines matters here, so the damage is filled with 0; names and
    // amounts are compared further down.
    std::vector<std::pair<std::string, int64_t>> shown;
    for (const engine::Ref<ImgEndSkill>& line : end().img_skill)
        if (line->gameObject().activeSelf()) shown.emplace_back(line->txt_name->text, 0);
    ASSERT_EQ(shown.size(), 4u) << "sword, flames, ring and the bomb";
    CsvManager* csv = CsvManager::Instance();
    // The names are read at level 0, the level at which both skills were added above.
    std::vector<std::pair<std::string, int64_t>> expected = {
        {csv->cell(csv->skill_atk_data, AttackTable::kNameColumn, AttackTable::row(SkillIndex::kSword, 0)),
         tally.damage(SkillIndex::kSword)},
        {csv->cell(csv->skill_atk_data, AttackTable::kNameColumn, AttackTable::row(SkillIndex::kFlames, 0)),
         tally.damage(SkillIndex::kFlames)},
        {csv->cell(csv->skill_atk_data, AttackTable::kNameColumn, AttackTable::row(SkillIndex::kRing, 0)),
         tally.damage(SkillIndex::kRing)},
        {end().bomb_name, 7}};
    // Sorted by damage, most first; a stable sort keeps entries of equal damage in the order in
    // which they are listed here.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    int64_t total = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const ImgEndSkill& line = *end().img_skill[i];
        EXPECT_EQ(line.txt_name->text, expected[i].first) << i;
        EXPECT_EQ(line.txt_damage->text, ImgEndSkill::pressDamage(expected[i].second)) << i;
        // The first entry is the largest after sorting, so its bar is full and every other shows
        // its share of that damage, not of the sum.
        EXPECT_FLOAT_EQ(line.img_bar->fillAmount,
                        static_cast<float>(expected[i].second) / static_cast<float>(expected[0].second))
            << i;
        total += expected[i].second;
    }
    EXPECT_EQ(end().txt_damage->text, ImgEndSkill::pressDamage(total));
    EXPECT_TRUE(end().img_note->activeSelf()) << "a loss has no reward tile; its word stands there";
}

// Numbers below 100000 are written out. From there the unit is 万, ten thousand, and from 100000000
// it is 亿, a hundred million, each with one decimal that is cut off and not rounded: 129999 is
// 12.9999万 and reads 12.9万. Cutting also keeps 99999999 at 9999.9万 instead of 10000.0万.
TEST(ImgEndSkill, DamageReadsInWholeNumbersThenTensOfThousandsRoundedDown) {
    const std::pair<int64_t, std::string> cases[] = {
        {0, "0"},           {99999, "99999"},       {100000, "10.0万"},   {123456, "12.3万"},
        {129999, "12.9万"}, {99999999, "9999.9万"}, {100000000, "1.0亿"}, {2345678901, "23.4亿"}};
    for (const auto& [damage, text] : cases)
        EXPECT_EQ(ImgEndSkill::pressDamage(damage), text) << damage;
}
