/*
 * Checks the catalogue of skills in two ways: by reading its rows for consistency with the art,
 * the tally and the attack table, and by letting each attack skill fight alone in a real battle.
 * The first test gathers tally sources, ranks, orders and emblems in sets to find duplicates. The
 * second is run once per attack index: it puts up a crowd, gives the hero the awakened skill and
 * reads from the battle's tally which source the damage was booked to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/BattleTally.h"
#include "core/App.h"
#include "core/AttackTable.h"
#include "scene/battle/SkillArt.h"
#include "skills/SkillAll.h"
#include "skills/SkillCatalogue.h"
#include "skills/SkillManager.h"
#include "unit/battle/QuietBattle.h"

namespace {

constexpr int kAwakened = SkillManager::kAwakenedLevel;

TEST(SkillCatalogue, EveryRowHasBothHalvesAndFitsTheTables) {
    BattleHarness battle;
    openSkillTestBattle(battle);
    SkillManager& skills = *SkillManager::Instance();
    std::set<int> tallies;
    // Shared by the attack rows and the base rows below, so a rank must be unique across both
    // kinds. insert().second is false when the value was already there.
    std::set<int> ranks;
    std::set<int> orders;
    std::set<void (*)(engine::Painter&)> emblems;
    for (const SkillCatalogue::Attack& row : SkillCatalogue::attacks()) {
        SCOPED_TRACE("attack skill " + std::to_string(row.index));
        EXPECT_TRUE(row.setUp || row.step) << "a skill that the hero never sets up nor steps does nothing";
        EXPECT_TRUE(orders.insert(row.order).second)
            << "two skills share a place in the hero's order: theirs is then the rows'";
        const scene::SkillArt::Row& art = scene::SkillArt::of(row.index);
        EXPECT_TRUE(art.onHero || art.templates) << "nothing in the scene for its spawner or set-up";
        // An ASSERT, because a missing emblem would otherwise go into the set and show up as a
        // misleading duplicate in the next such row.
        ASSERT_NE(art.emblem, nullptr);
        EXPECT_TRUE(emblems.insert(art.emblem).second) << "its icon shows another skill's emblem";

        EXPECT_GE(row.tally, 0);
        EXPECT_LT(row.tally, BattleTally::kAttackSkills);
        EXPECT_TRUE(tallies.insert(row.tally).second) << "two skills count to one tally source";
        if (row.greedy != SkillCatalogue::kNoRank) {
            EXPECT_TRUE(ranks.insert(row.greedy).second);
        }
        EXPECT_EQ(row.greedy != SkillCatalogue::kNoRank, row.offered)
            << "the greedy choice ranks exactly the skills a level-up offers";

        // A row without an interval slot has no cool-down to look up, and kNoSlot must not be used
        // as an index below.
        if (row.interval.slot == SkillCatalogue::kNoSlot) continue;
        ASSERT_GE(row.interval.slot, 0);
        ASSERT_LT(row.interval.slot, AttackTable::kValues);
        // Level 0 is the level at which a skill is first learned, and the slot names which of its
        // table values holds the interval.
        const std::shared_ptr<SkillAll> learned = skills.getSkillAtkData(row.index, 0);
        EXPECT_GT(learned->skill_value[static_cast<size_t>(row.interval.slot)], 0.0f)
            << "a cool-down of nothing as it is first learned";
    }
    for (const SkillCatalogue::Base& row : SkillCatalogue::bases()) {
        // Unranked base skills share the value kNoRank, which would count as a duplicate.
        if (row.greedy == SkillCatalogue::kNoRank) continue;
        EXPECT_TRUE(ranks.insert(row.greedy).second) << "base skill " << row.index << " shares a rank";
    }
}

// Each attack skill alone, as its awakened level in the shipped table makes it, in a crowd that
// neither moves nor hurts nor dies: its row's hooks and its templates hurt the crowd, and every hit
// counts to its own tally source and to no other.
class SkillRowAlone : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        openSkillTestBattle(battle);
        App::base_atk_speed = 1.0f;
    }
    void TearDown() override { App::base_atk_speed = 1.0f; }

    // Close round the hero for what acts there, and over the screen for what roams it.
    void crowd() {
        for (float x = -8.0f; x <= 8.0f; x += 1.6f)
            for (float y = -4.0f; y <= 4.0f; y += 1.0f) {
                // Leaves out the one grid point at the origin, where the hero stands. Its nearest
                // neighbours are 1 away in y and 1.6 in x, so they stay.
                if (std::abs(x) < 0.5f && std::abs(y) < 0.5f) continue;
                EnemyGame& e = battle.spawnEnemy(0, {x, y, 0.0f});
                e.enemy_hp = e.enemy_max_hp = 100000000;
                e.move_speed = 0.0f;
                e.enemy_atk = 0;
            }
    }

    BattleHarness battle;
};

TEST_P(SkillRowAlone, HurtsTheCrowdUnderItsOwnTallySource) {
    const SkillCatalogue::Attack& row = SkillCatalogue::attack(GetParam());
    crowd();
    // The skill has to be in the list before the hero's initGameSkill(), which sets up what the
    // list holds.
    SkillManager::Instance()->addGameSkillList(
        SkillManager::Instance()->getSkillAtkData(row.index, kAwakened));
    battle.hero().initGameSkill();
    App::base_hp_add = 1000000;
    App::game_del_hp = 0;
    battle.seconds(15.0f);  // the invincibility's interval and spell, then its ring

    const BattleTally& tally = battle.game().tally;
    EXPECT_GT(tally.damage(row.tally), 0);
    // Runs over the whole range of sources, so damage booked anywhere but under the row's own
    // tally fails the test, with the source's number in the message.
    for (int source = 0; source < BattleTally::kSources; ++source) {
        if (source == row.tally) continue;
        EXPECT_EQ(tally.damage(source), 0) << "source " << source;
    }
}

// Range leaves out its end, so the parameters are 0 to kAttackSkills - 1, one test per index that
// attack() is asked for.
INSTANTIATE_TEST_SUITE_P(EveryAttackSkill, SkillRowAlone, ::testing::Range(0, SkillCatalogue::kAttackSkills),
                         [](const ::testing::TestParamInfo<int>& skill) {
                             // Gives names such as skill3, so a failing skill can be read from the
                             // test's name. They must be unique and made of letters, digits or
                             // underscores.
                             return "skill" + std::to_string(skill.param);
                         });

}  // namespace
