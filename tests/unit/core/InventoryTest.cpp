/*
 * Checks the JSON form in which the three item holders are stored, the removal of a single elixir,
 * and the shuffle in App. The holders share one pattern: toJson writes a compact text with members
 * in a fixed order, and fromJson builds a new holder from such a text or returns null. Because the
 * written form is fixed, the tests can compare whole strings instead of walking the lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/DanyaoManager.h"
#include "core/EquipManager.h"
#include "core/WuXueManager.h"

namespace {

TEST(Inventory, FreshHoldersWriteTheStoredForm) {
    DanyaoManager danyao;
    danyao.init();
    EquipManager equip;
    equip.init();
    WuXueManager wuxue;
    wuxue.init();
    EXPECT_EQ(danyao.toJson(), R"({"danyao_list":[]})");
    EXPECT_EQ(equip.toJson(), R"({"equip_list":[]})");
    EXPECT_EQ(wuxue.toJson(), R"({"wuxue_list":[{"wx_index":-1,"wx_lock":0},{"wx_index":-1,"wx_lock":0},)"
                              R"({"wx_index":-1,"wx_lock":1},{"wx_index":-1,"wx_lock":1}]})");
    // A second init must not append four more slots to the ones already there.
    wuxue.init();
    EXPECT_EQ(wuxue.wuxue_list.size(), 4u);
}

TEST(Inventory, StoredTextsRoundTrip) {
    // Index 4 occurs twice, so equal entries must survive and keep their places.
    const std::string danyao =
        R"({"danyao_list":[{"danyao_index":4},{"danyao_index":0},{"danyao_index":4}]})";
    const std::string equip = R"({"equip_list":[{"equip_index":3,"equip_level":1,"in_equip_state":0},)"
                              R"({"equip_index":7,"equip_level":3,"in_equip_state":1}]})";
    const std::string wuxue = R"({"wuxue_list":[{"wx_index":5,"wx_lock":0},{"wx_index":-1,"wx_lock":0},)"
                              R"({"wx_index":0,"wx_lock":0},{"wx_index":-1,"wx_lock":1}]})";
    const auto d = DanyaoManager::fromJson(danyao);
    const auto e = EquipManager::fromJson(equip);
    const auto w = WuXueManager::fromJson(wuxue);
    // Checked before the dereferences below, because fromJson gives null for a text it rejects.
    ASSERT_TRUE(d && e && w);
    EXPECT_EQ(d->toJson(), danyao);
    EXPECT_EQ(e->toJson(), equip);
    EXPECT_EQ(w->toJson(), wuxue);
    EXPECT_EQ(e->equip_list[1]->equip_level, 3);
    EXPECT_EQ(w->wuxue_list[0]->wx_index, 5);
    // Members in another order or with whitespace read as well; the form written is always compact.
    const auto spaced = EquipManager::fromJson(
        R"({ "equip_list" : [ { "in_equip_state" : 1, "equip_level" : 2, "equip_index" : 6, "extra" : 0 } ] })");
    // The unknown member "extra" does not make the read fail, and it is gone from the text written
    // back.
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->toJson(), R"({"equip_list":[{"equip_index":6,"equip_level":2,"in_equip_state":1}]})");
}

TEST(Inventory, TextsThatAreNotTheStoredFormAreRejected) {
    // 4294967296 is 2^32, which would turn into 0 if cut to 32 bits, so it has to be refused
    // rather than narrowed. In the last text one good entry does not rescue the list: a single bad
    // entry rejects the whole.
    const char* texts[] = {
        "{not json",
        "null",
        "[]",
        R"({"list":[]})",
        R"({"danyao_list":{}})",
        R"({"danyao_list":[4]})",
        R"({"danyao_list":[{"index":4}]})",
        R"({"danyao_list":[{"danyao_index":"4"}]})",
        R"({"danyao_list":[{"danyao_index":1.5}]})",
        R"({"danyao_list":[{"danyao_index":4294967296}]})",
        R"({"danyao_list":[{"danyao_index":1},{}]})",
    };
    for (const char* text : texts)
        EXPECT_EQ(DanyaoManager::fromJson(text), nullptr) << text;
    EXPECT_EQ(EquipManager::fromJson(R"({"equip_list":[{"equip_index":1,"in_equip_state":0}]})"), nullptr);
    EXPECT_EQ(WuXueManager::fromJson(R"({"wuxue_list":[{"wx_lock":0}]})"), nullptr);
}

TEST(Inventory, EatingTakesOutThatVeryElixir) {
    DanyaoManager holder;
    for (int kind : {2, 5, 2, 7})
        holder.danyao_list.push_back(std::make_shared<DanyaoData>(DanyaoData{kind}));
    // These copies keep both elixirs alive after the removal, so the pointer in the second remove
    // is still valid and simply no longer found. Kind 2 is held twice: a removal by kind would
    // take the first one and leave 5, 2, 7 instead of 2, 5, 7.
    const auto first = holder.danyao_list[0];
    const auto third = holder.danyao_list[2];
    EXPECT_TRUE(holder.remove(third.get()));
    EXPECT_EQ(holder.toJson(),
              R"({"danyao_list":[{"danyao_index":2},{"danyao_index":5},{"danyao_index":7}]})");
    EXPECT_EQ(holder.danyao_list[0], first);
    EXPECT_FALSE(holder.remove(third.get()));
    EXPECT_EQ(holder.danyao_list.size(), 3u);
}

TEST(Inventory, RandomSortListIsAUniformPermutationAndLeavesItsInputAlone) {
    // Three distinct values have 3! = 6 orders, so each is expected 6000 / 6 = 1000 times and must
    // land between 801 and 1199. The standard deviation is sqrt(6000 * 1/6 * 5/6), about 29.
    const std::vector<int> input = {1, 2, 3};
    constexpr int kCalls = 6000;
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < kCalls; ++i)
        ++seen[App::RandomSortList(input)];
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), input.begin(), input.end()));
        EXPECT_GT(count, kCalls / 6 - 200);  // about 7 standard deviations each way
        EXPECT_LT(count, kCalls / 6 + 200);
    }
    EXPECT_TRUE(App::RandomSortList(std::vector<int>{}).empty());
    EXPECT_EQ(App::RandomSortList(std::vector<std::string>{"only"}), std::vector<std::string>{"only"});
}

}  // namespace
