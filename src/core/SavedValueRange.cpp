#include "core/SavedValueRange.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "core/AttackTable.h"
#include "core/CsvCheck.h"
#include "core/CsvManager.h"
#include "core/SavedKey.h"
#include "core/SkillIndex.h"

namespace {

// An exact key first (equip_chou_num0 ends in a digit too), then the prefix before the index.
const SavedInt* find(std::string_view key) {
    for (const SavedInt* e : SavedKey::kInts)
        if (!e->indexed && e->key == key) return e;
    size_t digits = key.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1])))
        --digits;
    if (digits == key.size()) return nullptr;
    const std::string_view prefix = key.substr(0, digits);
    for (const SavedInt* e : SavedKey::kInts)
        if (e->indexed && e->key == prefix) return e;
    return nullptr;
}

// The highest value the tables allow; INT64_MAX without tables.
int64_t tableHigh(SavedInt::TableBound bound) {
    const CsvManager* csv = CsvManager::Instance();
    if (bound == SavedInt::TableBound::None || !csv) return INT64_MAX;
    if (bound == SavedInt::TableBound::LevelRows) return CsvCheck::rowCount(csv->level_data) - 1;
    // The saved value is 1 + the level the skill joins battles with.
    return 1 + AttackTable::highestLevel(csv->skill_atk_data, SkillIndex::kTouchingOrb);
}

}  // namespace

SavedValueRange::Range SavedValueRange::of(std::string_view key) {
    const SavedInt* e = find(key);
    if (!e) return {INT_MIN, INT_MAX};
    return of(*e);
}

SavedValueRange::Range SavedValueRange::of(const SavedInt& entry) {
    return {entry.low, std::max(entry.low, std::min(entry.high, tableHigh(entry.table)))};
}

int SavedValueRange::clamp(std::string_view key, int64_t value) {
    const Range range = of(key);
    return static_cast<int>(std::clamp(value, range.low, range.high));
}

int SavedValueRange::clamp(const SavedInt& entry, int64_t value) {
    const Range range = of(entry);
    return static_cast<int>(std::clamp(value, range.low, range.high));
}
