/*
 * Checks how experience gains fill the bar, raise the level and queue the level-up choice. The
 * fixture opens a quiet battle with the hero component disabled; the tests then call dealExp
 * directly or drop orbs to be collected, and expectBar compares the stored state with what the
 * screen shows. A waiting choice is seen only as a change in the scene's sequence count, so that
 * count is read before the gain and compared afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/SpItem.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/UI_LevelUp.h"
#include "unit/battle/QuietBattle.h"

namespace {

class Experience : public ::testing::Test {
protected:
    void SetUp() override {
        openQuietBattle(battle);
        battle.hero().setEnabled(false);
    }

    UI_Game& game() { return battle.game(); }
    engine::GameObject& panel() { return game().ui_levelup->gameObject(); }
    size_t sequences() { return battle.scene().sequences().count(); }
    // The stored level counts from zero and the label from one, so level 0 must read Lv.1. The
    // fill is a fraction: 3 of 5 gives 0.6.
    void expectBar(int level, int exp, int max) {
        EXPECT_EQ(game().game_level, level);
        EXPECT_EQ(game().game_exp, exp);
        EXPECT_EQ(game().game_max_exp, max);
        EXPECT_EQ(game().txt_level->text, "Lv." + std::to_string(level + 1));
        EXPECT_FLOAT_EQ(game().img_exp->fillAmount, static_cast<float>(exp) / static_cast<float>(max));
    }

    BattleHarness battle;
};

TEST_F(Experience, ABattleOpensAtLevelOneWithFiveToGo) {
    expectBar(0, 0, 5);
    game().dealExp(1, 3);
    expectBar(0, 3, 5);
    game().dealExp(0, 0);
    expectBar(0, 0, 5);
    game().dealExp(2, 50);  // no such operation: nothing changes
    expectBar(0, 0, 5);
}

TEST_F(Experience, FiveOrbsRaiseTheLevelAndAskForAChoice) {
    panel().setActive(true);  // an earlier choice still on screen, so the opener has to wait
    const size_t waiting = sequences();
    const engine::Vec3 hero = battle.hero().gameObject().position();
    // Five orbs worth 1 each fill the opening maximum of 5 exactly; level 1 then starts empty with
    // a maximum of 6.
    for (int i = 0; i < 5; ++i)
        game().addItem(hero, SpItem::ItemType::Exp1);
    battle.seconds(0.3f);
    EXPECT_EQ(battle.count(*game().hun_layer, "item"), 0u);
    expectBar(1, 0, 6);
    EXPECT_EQ(sequences(), waiting + 1);
}

TEST_F(Experience, OneGainRaisesOneLevelAtMostAndTheCurveStopsAtEighty) {
    struct Case {
        int level, exp, gain;
        int newLevel, newExp, newMax;
    };
    const Case cases[] = {
        {0, 4, 10, 1, 0, 6},      // the excess is lost
        {0, 4, 1, 1, 0, 6},       // exactly full
        {3, 0, 7, 3, 7, 8},       // one short
        {74, 0, 80, 75, 0, 80},   // a book: one level
        {75, 0, 120, 76, 0, 80},  //
        {200, 79, 1, 201, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " exp " + std::to_string(c.exp) + " gain " +
                     std::to_string(c.gain));
        game().game_level = c.level;
        game().game_exp = c.exp;
        // The cap takes hold at level 75: level 74 needs 79, while levels 75 and 200 both need 80.
        game().game_max_exp = std::min(c.level + 5, 80);
        game().dealExp(1, c.gain);
        expectBar(c.newLevel, c.newExp, c.newMax);
    }
}

TEST_F(Experience, EachLevelOpensTheChoiceOnlyOnceTheOneBeforeIsClosed) {
    panel().setActive(true);
    const size_t idle = sequences();
    // The first level needs 5 and the next 6, so these two gains make exactly two level-ups.
    game().dealExp(1, 5);
    game().dealExp(1, 6);
    EXPECT_EQ(sequences(), idle + 2) << "two openers wait for the screen";
    battle.scene().time().setTimeScale(0.0f);  // as the open screen has it
    battle.frames(5);
    EXPECT_EQ(sequences(), idle + 2) << "they wait at the ends of frames, time stopped or not";

    // Closing lets the first through; its show() opens the screen again, which holds the second.
    for (int closes = 0; closes < 2 && sequences() > idle; ++closes) {
        // The count is taken anew on each pass, because every closing must let at least one opener
        // go.
        const size_t pending = sequences();
        panel().setActive(false);
        battle.frame();
        EXPECT_LT(sequences(), pending);
    }
    EXPECT_EQ(sequences(), idle);
    battle.scene().time().setTimeScale(1.0f);
}

}  // namespace
