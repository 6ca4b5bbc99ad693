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

// RandomSortList inserts element i at a drawn place k_i among the i placed before it. Undone from
// the last, an insertion at the place sought put that element there; one before it moved the place
// sought on by one.
int BattleData::addEnemyNum0At(int position, std::vector<int>& scratch) const {
    if (add_num0 == kNone) return 0;
    const int zeros = kindZeros(add_num0);
    const int n = mixedCount();
    engine::RandomGenerator random;
    scratch.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        scratch[static_cast<size_t>(i)] = random.next(0, i + 1);
    for (int i = n - 1; i >= 0; --i) {
        const int k = scratch[static_cast<size_t>(i)];
        if (k == position) return i < zeros ? 0 : 1;
        if (k < position) --position;
    }
    return 0;  // a place past the list
}
