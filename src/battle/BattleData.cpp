#include "battle/BattleData.h"

#include <algorithm>
#include <string_view>

#include "core/App.h"
#include "core/CsvCell.h"
#include "engine/RandomGenerator.h"

namespace {

constexpr std::string_view kNone = "x";

// Part `index` (0 or 1) of "a|b" as an integer, no allocation. The start-up check lets no table cell
// through that is not one, so the 0 only guards.
int partOf(std::string_view cell, int index) {
    const size_t bar = cell.find('|');
    if (index == 0) return CsvCell::toInt(cell.substr(0, bar)).value_or(0);
    if (bar == std::string_view::npos) return 0;
    return CsvCell::toInt(cell.substr(bar + 1)).value_or(0);
}

int timePart(const std::string& cell, int index) {
    if (cell == kNone || (index != 0 && index != 1)) return -1;
    return partOf(cell, index);
}

int kindZeros(const std::string& cell) {
    return std::max(0, partOf(cell, 0));
}

int kindOnes(const std::string& cell) {
    return std::max(0, partOf(cell, 1));
}

// The slot of the `rank`-th (from 1) free slot in a Fenwick tree over slots 1..n holding 1 per free slot.
int takeFreeSlot(int* tree, int n, int rank) {
    int high = 1;
    while (high * 2 <= n)
        high *= 2;
    int pos = 0;
    for (int step = high; step > 0; step /= 2) {
        if (pos + step <= n && tree[pos + step] < rank) {
            pos += step;
            rank -= tree[pos];
        }
    }
    for (int j = pos + 1; j <= n; j += j & -j)
        --tree[j];
    return pos;  // 0-based: slot pos + 1 of the tree
}

}  // namespace

std::vector<int> BattleData::getAddEnemyNum0() const {
    if (add_num0 == kNone) return {};
    std::vector<int> list(static_cast<size_t>(kindZeros(add_num0)), 0);
    list.insert(list.end(), static_cast<size_t>(kindOnes(add_num0)), 1);
    return App::RandomSortList(list);
}

int BattleData::getAddEnemyTime0(int index) const {
    return timePart(add_time0, index);
}

int BattleData::getAddEnemyTime1(int index) const {
    return timePart(add_time1, index);
}

int BattleData::mixedCount() const {
    if (add_num0 == kNone) return 0;
    return kindZeros(add_num0) + kindOnes(add_num0);
}

// RandomSortList inserts element i at a drawn position k_i of the i elements placed before it. Later
// insertions never reorder earlier elements, so element i ends on the k_i-th slot left free by the
// elements after it: walking backwards, each takes that slot. The same draws as the insertion, in
// n log n instead of n^2 moves, which matters for the thousands of a late endless minute.
void BattleData::shuffleAddEnemyNum0(std::vector<int>& out, std::vector<int>& scratch) const {
    out.clear();
    if (add_num0 == kNone) return;
    const int zeros = kindZeros(add_num0);
    const int n = zeros + kindOnes(add_num0);
    engine::RandomGenerator random;
    scratch.resize(static_cast<size_t>(2 * n + 1));
    int* drawn = scratch.data();
    int* tree = scratch.data() + n;  // 1-based, all slots free
    for (int i = 0; i < n; ++i) {
        drawn[i] = random.next(0, i + 1);
        tree[i + 1] = (i + 1) & -(i + 1);
    }
    out.resize(static_cast<size_t>(n));
    for (int i = n - 1; i >= 0; --i)
        out[static_cast<size_t>(takeFreeSlot(tree, n, drawn[i] + 1))] = i < zeros ? 0 : 1;
}
