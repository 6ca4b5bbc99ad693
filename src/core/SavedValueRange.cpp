#include "core/SavedValueRange.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

#include "core/App.h"
#include "core/AttackTable.h"
#include "core/CsvManager.h"

namespace {

constexpr int kRoamingOrbSkill = 9;
constexpr int kLastDayStamp = 12 * 30 + 31;  // App::resetDay's month * 30 + day
constexpr int kLastChouCount = 10;           // the draw after the tenth is the guaranteed one
constexpr int kMaxStars = 3;
constexpr int kSmallStageOpen = 2;

// Bounds that the tables decide.
enum class TableBound { None, LevelRows, SkillAtk9Levels };

struct Entry {
    std::string_view key;
    bool indexed;
    int64_t low;
    int64_t high;
    TableBound table;
};

constexpr std::array<Entry, 19> kEntries = {{
    {SavedKey::has_agree, false, 0, 1, TableBound::None},
    {SavedKey::total_money, false, 0, INT_MAX, TableBound::None},
    {SavedKey::is_sound, false, 0, 1, TableBound::None},
    {SavedKey::first_game, false, 0, 1, TableBound::None},
    {SavedKey::day_time, false, 0, kLastDayStamp, TableBound::None},
    {SavedKey::has_sign_normal, false, 0, 1, TableBound::None},
    {SavedKey::has_sign_video, false, 0, 1, TableBound::None},
    {SavedKey::sign_normal_count, false, 0, App::SIGN_MAX, TableBound::None},
    {SavedKey::sign_video_count, false, 0, App::SIGN_MAX, TableBound::None},
    {SavedKey::role_level, false, 0, INT_MAX, TableBound::LevelRows},
    {SavedKey::role_exp, false, 0, INT_MAX, TableBound::None},
    {SavedKey::equip_chou_num0, false, 0, kLastChouCount, TableBound::None},
    {SavedKey::equip_chou_num1, false, 0, kLastChouCount, TableBound::None},
    {SavedKey::skill_atk9_level, false, 0, INT_MAX, TableBound::SkillAtk9Levels},
    {SavedKey::value_game, true, -SavedValueRange::kBonusLimit, SavedValueRange::kBonusLimit,
     TableBound::None},
    {SavedKey::big_gk_open, true, 0, 1, TableBound::None},
    {SavedKey::small_gk_open, true, 0, kSmallStageOpen, TableBound::None},
    {SavedKey::small_gk_star, true, 0, kMaxStars, TableBound::None},
    {SavedKey::getVideoCount, true, 0, INT_MAX, TableBound::None},
}};

// An exact key first (equip_chou_num0 ends in a digit too), then the prefix before the index.
const Entry* find(std::string_view key) {
    for (const Entry& e : kEntries)
        if (!e.indexed && e.key == key) return &e;
    size_t digits = key.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1])))
        --digits;
    if (digits == key.size()) return nullptr;
    const std::string_view prefix = key.substr(0, digits);
    for (const Entry& e : kEntries)
        if (e.indexed && e.key == prefix) return &e;
    return nullptr;
}

int64_t rowsOf(const CsvTable::Columns& table) {
    return table.empty() ? 0 : static_cast<int64_t>(table.front().size());
}

// The highest value the tables allow; INT64_MAX without tables.
int64_t tableHigh(TableBound bound) {
    const CsvManager* csv = CsvManager::Instance();
    if (bound == TableBound::None || !csv) return INT64_MAX;
    if (bound == TableBound::LevelRows) return rowsOf(csv->level_data) - 1;
    // The saved value is 1 + the level the skill joins battles with.
    return 1 + AttackTable::highestLevel(csv->skill_atk_data, kRoamingOrbSkill);
}

}  // namespace

SavedValueRange::Range SavedValueRange::of(std::string_view key) {
    const Entry* e = find(key);
    if (!e) return {INT_MIN, INT_MAX};
    const int64_t high = std::max(e->low, std::min(e->high, tableHigh(e->table)));
    return {e->low, high};
}

int SavedValueRange::clamp(std::string_view key, int64_t value) {
    const Range range = of(key);
    return static_cast<int>(std::clamp(value, range.low, range.high));
}
