/*
 * Checks how role attributes add up from the level row, the elixir bonus and the items placed in
 * slots, and which awakenings a level brings. The tables follow simple formulas, so the sums can
 * be worked out by hand. Slots refer to items by position in the owned list, so items must be
 * added in the expected order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "unit/core/CoreTables.h"

namespace {

class AppAttributes : public ::testing::Test {
protected:
    void SetUp() override { boot.boot(); }

    void ownItem(int kind, int level) {
        boot.app().equipManager->equip_list.push_back(std::make_shared<EquipData>(EquipData{kind, level, 1}));
    }
    void place(int slot, int position) { boot.app().wuXueManager->wuxue_list[slot]->wx_index = position; }

    GameHarness boot{CoreTables::options()};
};

TEST_F(AppAttributes, FreshSaveGivesLevelRowZero) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(App::getTotalValue(i), i + 1) << i;
}

TEST_F(AppAttributes, TotalsAddLevelElixirsAndEveryFilledSlot) {
    App::set_role_level(3);
    App::setBaseRoleValue(1, -40);
    ownItem(0, 0);  // position 0 gives i
    ownItem(1, 2);  // position 1 gives 120 + i
    place(0, 1);
    place(2, 1);  // the same item twice counts twice
    place(3, 0);
    for (int i = 0; i < 5; ++i) {
        const int level = 31 + i;
        const int elixirs = i == 1 ? -40 : 0;
        EXPECT_EQ(App::getRoleValue(i), level + elixirs) << i;
        EXPECT_EQ(App::getWuXueAllValue(i), 2 * (120 + i) + i) << i;
        EXPECT_EQ(App::getTotalValue(i), level + elixirs + 2 * (120 + i) + i) << i;
    }
    // For attribute 1 the level gives 32 and the elixirs -40; the slots' 243 cancels out and
    // leaves -8.
    EXPECT_EQ(App::getTotalValue(1) - App::getWuXueAllValue(1), -8);  // may go below 0
    // An index of -1 marks an empty slot, which adds 0.
    EXPECT_EQ(App::getWuXueValue(WuXueData{-1, 0}, 2), 0);
    EXPECT_EQ(App::getEquipValue(EquipData{1, 3, 0}, 4), 134);
}

TEST_F(AppAttributes, RecordsNameThemselvesFromTheTables) {
    EXPECT_EQ((EquipData{1, 3, 0}).equip_name(), "item1_3");
    EXPECT_EQ((DanyaoData{1}).danyao_name(), "碎骨丹");
    const DanyaoData elixir{1};
    EXPECT_EQ(elixir.getDanyaoValue(1), -3);
    EXPECT_EQ(elixir.getDanyaoValue(4), 2);
}

TEST_F(AppAttributes, AwakeningsAccumulateRowByRowUpToTheLevel) {
    const struct {
        int level;
        std::vector<int> expected;
    } cases[] = {
        {0, {}}, {1, {3, 7}}, {4, {3, 7, 1}}, {8, {3, 7, 1, 2, 4, 4, 9}}, {12, {3, 7, 1, 2, 4, 4, 9}},
    };
    for (const auto& c : cases) {
        App::set_role_level(c.level);
        EXPECT_EQ(App::getJueXingList(), c.expected) << c.level;
    }
    EXPECT_EQ(App::getNextJueXing(1), (std::vector<int>{3, 7}));
    // A level without a row gives an empty list and must not make the application quit.
    EXPECT_EQ(App::getNextJueXing(2), std::vector<int>{});
    EXPECT_FALSE(boot.application.isQuitRequested());
}

}  // namespace
