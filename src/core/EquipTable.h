#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/CsvRule.h"
#include "core/CsvShape.h"
#include "core/CsvTable.h"

// The equipment table's layout: kStars rows per item, one per star from 1; column 0 the name, 1 a note
// that nothing reads, then the five attributes.
class EquipTable {
public:
    static constexpr std::string_view kFile = "equip.csv";
    static constexpr int kStars = 4;
    static constexpr int kNameColumn = 0;
    static constexpr int kFirstAttributeColumn = 2;  // attribute i in column i + 2
    static constexpr int kAttributes = 5;
    static constexpr int kColumns = kFirstAttributeColumn + kAttributes;

    static constexpr CsvShape kShape{kFile, kStars, kStars, kColumns,
                                     "4 rows for each item, one for each star"};
    static std::span<const CsvRule> rules();

    static constexpr int row(int item, int level) { return item * kStars + level; }
    // The fault of `cell`, a reward of `item` at `stars` (from 1), when `tables` has no such item.
    static std::optional<std::string> rewardFault(std::string_view cell, int item, int stars,
                                                  const CsvTable::Set& tables);
};
