/*
 * Tests how SkillManager builds records, starts a battle's skill list, draws level-up candidates
 * and stores what is learned. The game is booted on small made-up tables whose values are computed
 * from skill and level, so an expected number can be worked out by hand and a wrong row shows at
 * once. A typical test sets the App's levels, calls initGame() to start the list afresh, adds
 * records with own() and then compares the sorted draw from pool() with the expected pairs of
 * index and level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/App.h"
#include "core/AttackTable.h"
#include "core/SkillIndex.h"
#include "skills/SkillCatalogue.h"
#include "skills/SkillManager.h"
#include "unit/support/GameHarness.h"

namespace {

// Attack skill i at level l: name "a<i>_<l>", values i, l, i + l / 10, 100 + i.
std::string attackTable() {
    // Two heading lines come before the data. Rows go skill by skill with the levels inside, and
    // the order matters because a row carries no separate index column. Skill 3 at level 2 gives
    // "a3_2,info 3_2,3,2,3.2,103".
    std::string text = "name,info,value0,value1,value2,value3\r\nn,n,n,n,n,n";
    for (int i = 0; i < SkillIndex::kAttackSkills; ++i)
        for (int l = 0; l < AttackTable::kRowsPerSkill; ++l) {
            const std::string id = std::to_string(i) + "_" + std::to_string(l);
            text += "\r\na" + id + ",info " + id + "," + std::to_string(i) + "," + std::to_string(l) + "," +
                    std::to_string(i) + "." + std::to_string(l) + "," + std::to_string(100 + i);
        }
    return text;
}

// Base skill 100 + r: step 10 * (r + 1), ad index 20 + r.
std::string baseTable() {
    // One row per skill and none per level: the level comes in later as a multiplier of the step.
    // The {0} in the info text is replaced by the resulting value.
    std::string text = "name,type,info,step,factor,ad_index\r\nn,n,n,n,n,n";
    for (int r = 0; r < 10; ++r)
        text += "\r\nb" + std::to_string(r) + ",t,gain {0}% ({0})," + std::to_string(10 * (r + 1)) + ",f," +
                std::to_string(20 + r);
    return text;
}

// Cultivation level 1 awakens skill 2, level 2 also skills 5 and 7.
std::string levelTable() {
    // The jue_xing column holds x for no skill, a single index, or several indices separated by a
    // bar.
    return "name,hp,def,atk,speed,talent,exp,jue_xing,need\r\nn,n,n,n,n,n,n,n,n\r\n"
           "L0,200,5,20,30,5,250,x,x\r\nL1,240,7,26,32,6,360,2,x\r\nL2,290,9,33,34,7,490,5|7,x";
}

class SkillManagerTest : public ::testing::Test {
protected:
    SkillManagerTest() : game(options()) {}

    // Static because it runs while the member `game` is being constructed, before the fixture is
    // complete. The tables must be in the options by then, since boot() reads them from there.
    static GameHarness::Options options() {
        GameHarness::Options o;
        o.tables["skill_atk.csv"] = attackTable();
        o.tables["skill_base.csv"] = baseTable();
        o.tables["level.csv"] = levelTable();
        return o;
    }

    void SetUp() override {
        game.boot();
        // Fetched after boot(), which sets up the game that the instance belongs to. The fixture
        // doesn't own it.
        skills = SkillManager::Instance();
        ASSERT_NE(skills, nullptr);
    }

    void own(int index, int level) {
        skills->addGameSkillList(index >= 100 ? skills->getSkillBaseData(index, level)
                                              : skills->getSkillAtkData(index, level));
    }

    // The pool of the next level-up as (index, level), sorted.
    std::vector<std::pair<int, int>> pool() {
        // Each call makes a new draw in random order, hence the sorting. The pairs are (index,
        // level), while SkillGame itself is initialised with the level first.
        skills->makeSkill();
        std::vector<std::pair<int, int>> out;
        for (const SkillGame& c : skills->lvup_skill_list)
            out.emplace_back(c.skill_index, c.skill_level);
        std::sort(out.begin(), out.end());
        return out;
    }

    // Asks for the exact level, where offers() accepts the skill at any level. A test needs
    // offers() to show that a skill is missing altogether.
    static bool has(const std::vector<std::pair<int, int>>& list, int index, int level) {
        return std::find(list.begin(), list.end(), std::make_pair(index, level)) != list.end();
    }
    static bool offers(const std::vector<std::pair<int, int>>& list, int index) {
        return std::any_of(list.begin(), list.end(), [index](const auto& c) { return c.first == index; });
    }

    GameHarness game;
    SkillManager* skills = nullptr;
};

TEST_F(SkillManagerTest, RecordsComeFromTheirTableRows) {
    const auto attack = skills->getSkillAtkData(3, 2);
    EXPECT_EQ(attack->sk_index, 3);
    EXPECT_EQ(attack->sk_level, 2);
    EXPECT_EQ(attack->skill_name, "a3_2");
    EXPECT_EQ(attack->skill_info, "info 3_2");
    EXPECT_FLOAT_EQ(attack->skill_value[0], 3.0f);
    EXPECT_FLOAT_EQ(attack->skill_value[1], 2.0f);
    EXPECT_FLOAT_EQ(attack->skill_value[2], 3.2f);
    EXPECT_FLOAT_EQ(attack->skill_value[3], 103.0f);
    // The attack table has no ad_index column, so the field stays 0.
    EXPECT_EQ(attack->skill_ad_index, 0);
    EXPECT_EQ(attack->start_time, 0.0f);
    EXPECT_NE(skills->getSkillAtkData(3, 2), attack);  // nothing is cached

    const auto first = skills->getSkillBaseData(100, 0);
    EXPECT_FLOAT_EQ(first->skill_value[0], 10.0f);
    EXPECT_EQ(first->skill_info, "gain 10% (10)");

    // Skill 104 is row 4: its step is 10 * 5 = 50, level 2 makes that 50 * 3 = 150, and its ad
    // index is 20 + 4 = 24.
    const auto base = skills->getSkillBaseData(104, 2);
    EXPECT_EQ(base->sk_index, 104);
    EXPECT_EQ(base->sk_level, 2);
    EXPECT_EQ(base->skill_name, "b4");
    EXPECT_FLOAT_EQ(base->skill_value[0], 150.0f);  // step 50 x (level + 1)
    EXPECT_EQ(base->skill_value[1], 0.0f);
    EXPECT_EQ(base->skill_ad_index, 24);
    EXPECT_EQ(base->skill_info, "gain 150% (150)");
}

TEST_F(SkillManagerTest, ABattleStartsWithSkillZeroAndTheUnlockedOrb) {
    // Learned first so that initGame() has something to throw away.
    own(104, 1);
    skills->initGame();
    ASSERT_EQ(skills->game_skill_list.size(), 1u);
    EXPECT_EQ(skills->game_skill_list[0]->sk_index, 0);
    EXPECT_EQ(skills->game_skill_list[0]->sk_level, 0);
    EXPECT_EQ(skills->getGameSkillByIndex(104), nullptr);

    // The stored orb level counts from 1 and the record's from 0, so 3 gives the record of level
    // 2. Before this call the orb was not unlocked and the list held skill 0 alone.
    App::set_skill_atk9_level(3);
    skills->initGame();
    ASSERT_EQ(skills->game_skill_list.size(), 2u);
    EXPECT_EQ(skills->game_skill_list[1]->sk_index, 9);
    EXPECT_EQ(skills->game_skill_list[1]->sk_level, 2);
    EXPECT_EQ(skills->game_skill_list[1]->skill_name, "a9_2");
}

TEST_F(SkillManagerTest, AFreshBattleOffersEverySkillButTheOrb) {
    // Unlocks the orb, so the hero owns it at level 0 with levels still above it. That it is
    // missing from the pool is then due to its not being offered, not to its being complete.
    App::set_skill_atk9_level(1);
    skills->initGame();
    const auto candidates = pool();
    size_t offered = 0;
    for (const SkillCatalogue::Attack& row : SkillCatalogue::attacks()) {
        if (!row.offered) continue;
        ++offered;
        // The battle starts with the sword at level 0, so its next level is 1. The others are not
        // owned and come at level 0.
        EXPECT_TRUE(has(candidates, row.index, row.index == SkillIndex::kSword ? 1 : 0)) << row.index;
    }
    for (int i = 100; i <= 108; ++i)
        EXPECT_TRUE(has(candidates, i, 0)) << i;
    // The nine are base skills 100 to 108. With the count equal, no candidate beyond those checked
    // above can be in the pool.
    EXPECT_EQ(candidates.size(), offered + 9);
    EXPECT_FALSE(offers(candidates, SkillIndex::kTouchingOrb));
    EXPECT_FALSE(offers(candidates, SkillIndex::kHealChoice));
}

TEST_F(SkillManagerTest, TheThirdLevelAdvancesOnlyWhenAwakened) {
    const struct {
        int cultivation;
        int skill;
        bool awakened;
    } cases[] = {
        {0, 2, false},                               // row 0 awakens nothing
        {1, 2, true},  {1, 5, false}, {2, 5, true},  // rows up to the level add up
        {2, 2, true},
    };
    for (const auto& c : cases) {
        // Set before initGame() and the draw, so that both run under the case's cultivation level.
        App::set_role_level(c.cultivation);
        skills->initGame();
        own(c.skill, 3);
        EXPECT_EQ(skills->isCanAdvance(c.skill), c.awakened) << c.cultivation << " " << c.skill;
        const auto candidates = pool();
        // A skill at level 3 that isn't awakened must vanish from the pool entirely. Checking for
        // level 4 alone would miss one that is offered again at level 3.
        EXPECT_EQ(has(candidates, c.skill, 4), c.awakened) << c.cultivation << " " << c.skill;
        EXPECT_EQ(offers(candidates, c.skill), c.awakened) << c.cultivation << " " << c.skill;
    }
}

TEST_F(SkillManagerTest, MaxedSkillsLeaveOnlyTheHeal) {
    App::set_role_level(2);  // awakens 2, 5 and 7
    skills->initGame();
    // Skills 2 and 5 are taken past awakening to level 4. Skill 7 could be awakened too but stays
    // at 3, so it is the one attack skill with a level left; for the others 3 is the end.
    for (const SkillCatalogue::Attack& row : SkillCatalogue::attacks())
        if (row.offered) own(row.index, row.index == 2 || row.index == 5 ? 4 : 3);
    for (int i = 100; i <= 107; ++i)
        own(i, 3);
    own(108, 2);
    EXPECT_EQ(pool(), (std::vector<std::pair<int, int>>{{7, 4}, {108, 3}}));

    // With these two the pool has nothing more to give, and the heal takes its place as a single
    // candidate of level 0.
    own(7, 4);
    own(108, 3);
    EXPECT_EQ(pool(), (std::vector<std::pair<int, int>>{{SkillIndex::kHealChoice, 0}}));
}

TEST_F(SkillManagerTest, CandidatesComeInRandomOrder) {
    skills->initGame();
    std::set<int> firsts;
    // Asks only that the first candidate is not the same in all twenty draws, so no particular
    // order is fixed here.
    for (int draw = 0; draw < 20; ++draw) {
        skills->makeSkill();
        firsts.insert(skills->lvup_skill_list.front().skill_index);
    }
    EXPECT_GT(firsts.size(), 1u);
}

TEST_F(SkillManagerTest, LearningReplacesInPlaceOrAppends) {
    skills->initGame();
    own(104, 0);
    own(3, 0);
    // Kept as a pointer so that the checks below can tell that the list holds this very record and
    // not a copy with equal values.
    auto upgrade = skills->getSkillBaseData(104, 1);
    skills->addGameSkillList(upgrade);
    ASSERT_EQ(skills->game_skill_list.size(), 3u);
    EXPECT_EQ(skills->game_skill_list[1], upgrade);  // keeps its place
    EXPECT_EQ(skills->getGameSkillByIndex(104), upgrade.get());
    EXPECT_EQ(skills->game_skill_list[2]->sk_index, 3);
    EXPECT_EQ(skills->getGameSkillByIndex(5), nullptr);
}

}  // namespace
