/*
 * Opens a quiet battle for each test and drives the level-up screen with simulated pointer input,
 * then compares the screen, the hero's skill list and the skill bar. SkillManager's singleton
 * holds the shared state: game_skill_list is what the hero owns, lvup_skill_list what the current
 * draw offers. The helpers fill the first list directly, open the screen by gaining experience or
 * by calling show(), and press a button. Since the draw is random, a test that needs a certain
 * card overwrites a button with init() after the screen has opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/ResManager.h"
#include "core/SkillIndex.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "scene/battle/SkillBarGrid.h"
#include "skills/BtnSkillSelect.h"
#include "skills/ImgGameSkill.h"
#include "skills/SkillCatalogue.h"
#include "skills/SkillManager.h"
#include "skills/UI_LevelUp.h"
#include "unit/battle/QuietBattle.h"

namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;

// Stars shown as a run from the first, or -1 when a hidden star comes before a shown one.
int shownStars(const std::vector<engine::Ref<engine::GameObject>>& stars) {
    // The count stops at the first hidden star, so with shown, shown, hidden, shown it is 2, and
    // the second loop then meets the fourth star and returns -1. A gap therefore can't pass for a
    // shorter run.
    int shown = 0;
    for (const auto& star : stars) {
        if (!star->activeSelf()) break;
        ++shown;
    }
    for (size_t k = static_cast<size_t>(shown); k < stars.size(); ++k)
        if (stars[k]->activeSelf()) return -1;
    return shown;
}

// Indices from 100 up are base skills and lower ones attack skills, and the two come from separate
// tables. Levels count from 0.
std::shared_ptr<SkillAll> record(int index, int level) {
    const SkillManager& skills = *SkillManager::Instance();
    return index >= 100 ? skills.getSkillBaseData(index, level) : skills.getSkillAtkData(index, level);
}

// The base icons are stored from zero, so skill 104 reads res_skill_base[4], while an attack
// skill's index is used as it stands.
engine::SpritePtr iconOf(int index) {
    const ResManager& res = *ResManager::Instance();
    return index >= 100 ? res.res_skill_base[static_cast<size_t>(index - 100)]
                        : res.res_skill_atk[static_cast<size_t>(index)];
}

class LevelUp : public ::testing::Test {
protected:
    void SetUp() override {
        openQuietBattle(battle);
        battle.app().ui_cover->gameObject().setActive(false);
        battle.app().ui_logo->gameObject().setActive(false);
    }

    UI_Game& game() { return battle.game(); }
    SkillManager& skills() { return *SkillManager::Instance(); }
    UI_LevelUp& screen() { return *game().ui_levelup; }
    bool isOpen() { return screen().gameObject().activeSelf(); }
    BtnSkillSelect& button(size_t k) { return *screen().btn_skill_select[k]; }
    float timeScale() { return battle.scene().time().timeScale(); }

    // Goes straight to the list without the screen: a skill already owned is replaced in its
    // place, another is appended.
    void own(int index, int level) { skills().addGameSkillList(record(index, level)); }
    // Every attack skill awakened and every base skill at its top, but for `left`, not yet learned.
    void exhaustPoolBut(std::initializer_list<int> left) {
        // Starts again from the battle's opening skills, so a call inside a loop doesn't inherit
        // what the previous case learned.
        skills().initGame();
        // Level 4 is the awakened level and has no level after it, so none of these skills can
        // come back as a candidate.
        for (const SkillCatalogue::Attack& row : SkillCatalogue::attacks())
            if (row.offered) own(row.index, 4);
        for (int i = 100; i <= 108; ++i)
            if (std::find(left.begin(), left.end(), i) == left.end()) own(i, 3);
    }
    // Hands over a full bar of experience, so a level is reached whatever had been gathered
    // before. The limit is read again at each call.
    void gainLevel() { game().dealExp(1, game().game_max_exp); }

    size_t shownButtons() {
        size_t n = 0;
        for (const auto& b : screen().btn_skill_select)
            n += b->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    // The bar's entries that stay past this frame, in order.
    std::vector<ImgGameSkill*> bar() {
        std::vector<ImgGameSkill*> out;
        // An entry marked for destruction stays among the children until it is removed, so right
        // after a rebuild old and new entries stand side by side. Counting the old ones would make
        // the bar look too long.
        for (engine::GameObject* entry : game().skill_content->children())
            if (!entry->isDestroyRequested())
                if (auto* skill = entry->getComponent<ImgGameSkill>()) out.push_back(skill);
        return out;
    }

    // The ASSERT on the sizes leaves only this helper, not the calling test, but it keeps the loop
    // from indexing past the shorter of the two lists.
    void expectBarMatchesList() {
        const auto& list = skills().game_skill_list;
        const std::vector<ImgGameSkill*> entries = bar();
        ASSERT_EQ(entries.size(), list.size());
        for (size_t k = 0; k < list.size(); ++k) {
            const SkillAll& skill = *list[k];
            SCOPED_TRACE("entry " + std::to_string(k) + ": skill " + std::to_string(skill.sk_index));
            const ImgGameSkill& entry = *entries[k];
            EXPECT_TRUE(entry.gameObject().activeSelf());
            EXPECT_EQ(entry.txt_name->text, skill.skill_name);
            EXPECT_EQ(entry.img_skill->sprite, iconOf(skill.sk_index));
            // Levels 0 to 3 show one star more than their number, so level 2 shows three. Level 4
            // shows no star and has the marker instead.
            EXPECT_EQ(shownStars(entry.img_star), skill.sk_level == 4 ? 0 : skill.sk_level + 1);
            EXPECT_EQ(entry.img_juexing->activeSelf(), skill.sk_level == 4);
        }
    }

    // Input's beginFrame() comes before the press so that the press belongs to the frame that is
    // run next.
    void pointerDown(const engine::GameObject& target) {
        battle.scene().input().beginFrame();
        battle.scene().input().pointerDown(engine::UiEventSystem::canvasCenterOf(target));
        battle.scene().frame(kStep);
    }
    // The release and the part of its frame before the end-of-frame sequences.
    void releaseUpToEndOfFrame(const engine::GameObject& target) {
        // Stops halfway through the frame on purpose: the caller looks at the state in between and
        // must then call the scene's endFrame() to complete it.
        battle.scene().input().beginFrame();
        battle.scene().input().pointerUp(engine::UiEventSystem::canvasCenterOf(target));
        battle.scene().beginFrame(kStep);
    }

    BattleHarness battle;
};

TEST_F(LevelUp, LevelsGainedTogetherOpenTheChoiceOneAfterAnother) {
    EXPECT_TRUE(bar().empty()) << "the bar waits for the first choice";
    // Both levels are gained before a frame runs, so the second has to wait while the choice for
    // the first is open.
    gainLevel();
    gainLevel();
    battle.frame();
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(timeScale(), 0.0f);

    // click() would run the release frame to its end, and by then the second choice has already
    // opened. Splitting the frame makes the moment between the two choices visible, with the
    // screen closed and time running at 1.
    pointerDown(button(0).gameObject());
    releaseUpToEndOfFrame(button(0).gameObject());
    EXPECT_FALSE(isOpen()) << "the first choice closes the screen";
    EXPECT_EQ(timeScale(), 1.0f);
    battle.scene().endFrame();
    EXPECT_TRUE(isOpen()) << "the second level opens it at the end of that frame";
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_GE(shownButtons(), 1u);

    battle.click("btnSkill(0)");
    battle.frames(3);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timeScale(), 1.0f);
    expectBarMatchesList();
}

TEST_F(LevelUp, OnlyAsManyButtonsAsThereAreCandidates) {
    struct Case {
        std::initializer_list<int> left;
    };
    // Three first, so that the smaller draws must hide what it showed.
    const Case cases[] = {{{101, 104, 107}}, {{105}}, {{100, 108}}};
    // The sizes run 3, 1, 2 with the screen left open between them: the second case has to hide
    // two buttons, the third has to show one of them again.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left.size()) + " left");
        exhaustPoolBut(c.left);
        screen().show();
        ASSERT_EQ(skills().lvup_skill_list.size(), c.left.size());
        EXPECT_EQ(shownButtons(), c.left.size());
        // Button k shows candidate k of the draw. What was left out is not yet learned, so its
        // name is that of the level 0 record.
        for (size_t k = 0; k < c.left.size(); ++k) {
            EXPECT_TRUE(button(k).gameObject().activeSelf());
            EXPECT_EQ(button(k).txt_name->text,
                      record(skills().lvup_skill_list[k].skill_index, 0)->skill_name);
        }
    }
}

TEST_F(LevelUp, WithNothingLeftTheHealAloneIsOfferedAndLearnsNothing) {
    exhaustPoolBut({});
    game().dealGameSkUI();
    battle.frame();
    // Copies the pointers, not the records, so the comparison at the end also fails if a record
    // was replaced by an equal one.
    const std::vector<std::shared_ptr<SkillAll>> before = skills().game_skill_list;
    // Set to something other than 0 so that the heal's effect, bringing it back to 0, can be seen.
    App::game_del_hp = 40;

    gainLevel();
    ASSERT_EQ(shownButtons(), 1u);
    const BtnSkillSelect& heal = button(0);
    EXPECT_EQ(heal.txt_name->text, record(SkillIndex::kHealChoice, 0)->skill_name);
    EXPECT_EQ(heal.img_skill->sprite, iconOf(SkillIndex::kHealChoice));
    EXPECT_EQ(shownStars(heal.img_star), 0);
    EXPECT_FALSE(heal.img_juexing->activeSelf());

    battle.click("btnSkill(0)");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(App::game_del_hp, 0);
    EXPECT_EQ(skills().game_skill_list, before) << "the same records, in the same order";
    expectBarMatchesList();
}

TEST_F(LevelUp, AButtonShowsTheSkillAtTheLevelItWouldReach) {
    struct Case {
        int index, level;
        // An ordinary skill shows level + 1 stars, so 104 at level 1 shows two and 108 at level 3
        // shows four. The heal shows none although its level is 0, and the awakened card has the
        // marker in place of stars.
        int stars;
        bool marker;
    };
    // An awakened card first: the cards after it must lose its marker.
    const Case cases[] = {
        {2, 4, 0, true},    {0, 0, 1, false},   {3, 2, 3, false},
        {104, 1, 2, false}, {108, 3, 4, false}, {SkillIndex::kHealChoice, 0, 0, false},
    };
    screen().show();
    BtnSkillSelect& card = button(0);
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.index) + " level " + std::to_string(c.level));
        // SkillGame takes the level first and the index second, the reverse of record() and own().
        card.init(SkillGame{c.level, c.index});
        const std::shared_ptr<SkillAll> expected = record(c.index, c.level);
        EXPECT_EQ(card.txt_name->text, expected->skill_name);
        EXPECT_EQ(card.txt_info->text, expected->skill_info);
        EXPECT_EQ(card.img_skill->sprite, iconOf(c.index));
        EXPECT_EQ(shownStars(card.img_star), c.stars);
        EXPECT_EQ(card.img_juexing->activeSelf(), c.marker);
    }
}

TEST_F(LevelUp, AnUpgradeKeepsItsPlaceInTheBarAndStartsItsIntervalAgain) {
    own(101, 0);
    own(5, 1);
    // This raw pointer belongs to the record in the list. Choosing the upgrade replaces that
    // record, so the pointer must not be used after the click.
    SkillAll* old = skills().getGameSkillByIndex(5);
    // Values unlike those of a fresh record, so that the zeros checked below prove that the
    // upgrade did not carry them over.
    old->start_time = 0.7f;
    old->flash_index = 3;

    screen().show();
    // The card is set by hand because the draw is random: level 2 of skill 5, one above the level
    // owned.
    button(1).gameObject().setActive(true);
    button(1).init(SkillGame{2, 5});
    battle.click("btnSkill(1)");

    const auto& list = skills().game_skill_list;
    // Three entries, because the battle itself starts with skill 0, ahead of the two learned here.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->sk_index, 0);
    EXPECT_EQ(list[1]->sk_index, 101);
    const SkillAll& upgraded = *list[2];
    EXPECT_EQ(upgraded.sk_index, 5);
    EXPECT_EQ(upgraded.sk_level, 2);
    EXPECT_EQ(upgraded.start_time, 0.0f);
    EXPECT_EQ(upgraded.flash_index, 0);
    expectBarMatchesList();
}

TEST_F(LevelUp, EveryChoiceRecomputesTheHeroAndRebuildsTheBar) {
    // Skill 0 is already owned from the start, so this replaces it. The list is then 0, 103, 7,
    // and learning 106 makes four entries.
    own(0, 4);
    own(103, 2);
    own(7, 0);
    const engine::GameObject& first = button(0).gameObject();

    screen().show();
    button(0).init(SkillGame{0, 106});
    battle.click(first.path());
    // The table value is a percentage added to a factor of one: a value of 10 would give 1.1.
    EXPECT_FLOAT_EQ(App::base_drop_add, 1.0f + record(106, 0)->skill_value[0] / 100.0f);
    expectBarMatchesList();
    // childCount() also counts entries that wait for their destruction, so a frame has to pass
    // before the number means anything.
    battle.frame();
    EXPECT_EQ(game().skill_content->childCount(), 4u) << "the entries of the last build are gone";

    screen().show();
    // An upgrade this time, from level 0 to 1, so the bar is rebuilt but its count stays at four.
    button(0).init(SkillGame{1, 7});
    battle.click(first.path());
    battle.frame();
    expectBarMatchesList();
    EXPECT_EQ(game().skill_content->childCount(), 4u);
    // Laid out in list order, the first half a cell in from the bar's left edge.
    const std::vector<ImgGameSkill*> entries = bar();
    const auto* grid = game().skill_content->getComponent<scene::SkillBarGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(entries[0]->gameObject().localPosition(), (engine::Vec3{grid->namedCell.x * 0.5f, 0.0f, 0.0f}));
    for (size_t k = 1; k < entries.size(); ++k)
        EXPECT_GT(entries[k]->gameObject().localPosition().x, entries[k - 1]->gameObject().localPosition().x);
}

TEST_F(LevelUp, TheBattleStandsStillWhileTheChoiceIsOpen) {
    gainLevel();
    ASSERT_TRUE(isOpen());
    // These are taken while the screen is already open. The hundred frames below pass real time to
    // the scene, but with the time scale at 0 no physics step may come of it.
    const uint64_t steps = battle.scene().time().physicsStepCount();
    const int clock = game().GameTime;
    const float counter = game().counter_game;
    battle.frames(100);
    EXPECT_EQ(battle.scene().time().physicsStepCount(), steps);
    EXPECT_EQ(game().GameTime, clock);
    EXPECT_EQ(game().counter_game, counter);

    battle.click("btnSkill(0)");
    // More than a whole second, because GameTime is an integer that counts down and a shorter run
    // might not change it.
    battle.seconds(1.5f);
    EXPECT_GT(battle.scene().time().physicsStepCount(), steps);
    EXPECT_LT(game().GameTime, clock);
}

TEST_F(LevelUp, AChoiceTakesThePressOverTheHudAndTheStick) {
    gainLevel();
    ASSERT_TRUE(isOpen());
    const engine::VirtualJoystick& stick = *battle.hero().joysk;
    const engine::GameObject& card = button(0).gameObject();
    const engine::Vec2 at = engine::UiEventSystem::canvasCenterOf(card);
    const engine::Vec2 stickAt = engine::UiEventSystem::canvasCenterOf(stick.gameObject());
    // The two centres lie less than half the stick's size apart on both axes, so the press on the
    // card also falls within the stick's area. Without this overlap the check on the stick below
    // would prove nothing.
    ASSERT_LT(std::abs(at.x - stickAt.x), stick.size.x * 0.5f) << "the card should lie on the stick's area";
    ASSERT_LT(std::abs(at.y - stickAt.y), stick.size.y * 0.5f);

    battle.click("btnPause");
    EXPECT_FALSE(battle.app().ui_pause->gameObject().activeSelf()) << "the veil covers the HUD";
    EXPECT_TRUE(isOpen());

    const size_t owned = skills().game_skill_list.size();
    // Noted before the press, since the choice is what the later lookup has to find in the hero's
    // list.
    const int offered = skills().lvup_skill_list[0].skill_index;
    pointerDown(card);
    // Checked between press and release, because a stick that had wrongly taken the pointer would
    // let go of it again at the release.
    EXPECT_FALSE(stick.isHeldByPointer());
    releaseUpToEndOfFrame(card);
    battle.scene().endFrame();
    EXPECT_FALSE(isOpen());
    EXPECT_NE(skills().getGameSkillByIndex(offered), nullptr);
    // A new skill makes the list longer by one, an upgrade leaves its length as it was, and the
    // random draw may give either.
    EXPECT_GE(skills().game_skill_list.size(), owned);
}

}  // namespace
