#pragma once

#include <cstdint>
#include <string_view>

// One int of the saved progress: its key, what it reads as while absent, and its valid range. An
// indexed key is the prefix followed by the index in decimal; every index shares the entry.
struct SavedInt {
    // A bound that the loaded tables decide; without tables only the fixed part holds.
    enum class TableBound { None, LevelRows, SkillAtk9Levels };

    std::string_view key;
    bool indexed;
    int fallback;
    int64_t low;
    int64_t high;
    TableBound table = TableBound::None;
};
