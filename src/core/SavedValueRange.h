#pragma once

#include <cstdint>
#include <string_view>

#include "core/SavedInt.h"

// The valid range of every saved int (SavedKey's table, an indexed key by its prefix), and the one
// check that brings a stored value into it. Values come from a file anyone can edit, so every read
// passes here before it reaches a table index or a sum. Two bounds follow the loaded tables (the
// cultivation levels of the level table, the levels of attack skill 9 in the attack table).
class SavedValueRange {
public:
    struct Range {
        int64_t low;
        int64_t high;
    };

    // The range of `key`; an unknown key has the whole int range.
    static Range of(std::string_view key);
    // The range of an entry of the table, the tables' bounds applied.
    static Range of(const SavedInt& entry);
    // `value` clamped into the range of `key`.
    static int clamp(std::string_view key, int64_t value);
    static int clamp(const SavedInt& entry, int64_t value);
};
