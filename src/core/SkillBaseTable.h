#pragma once

#include <span>
#include <string_view>

#include "core/CsvRule.h"
#include "core/CsvShape.h"
#include "core/SkillIndex.h"

// The base-skill table's layout: one row per base skill from SkillIndex::kFirstBase, the heal choice
// last; column 0 the name, 2 the text with kPlaceholder for step × (level + 1), 3 the step, 5 the ad
// index. Columns 1 and 4 are notes (the type, the factor it moves) that nothing reads.
class SkillBaseTable {
public:
    static constexpr std::string_view kFile = "skill_base.csv";
    static constexpr int kRows = SkillIndex::kHealChoice - SkillIndex::kFirstBase + 1;
    static constexpr int kNameColumn = 0;
    static constexpr int kInfoColumn = 2;
    static constexpr int kStepColumn = 3;
    static constexpr int kAdColumn = 5;
    static constexpr int kColumns = kAdColumn + 1;
    static constexpr std::string_view kPlaceholder = "{0}";

    static constexpr CsvShape kShape{kFile, kRows, 1, kColumns,
                                     "rows 0 to 8 the base skills 100 to 108, row 9 the heal"};
    static std::span<const CsvRule> rules();

    static constexpr int row(int sk_index) { return sk_index - SkillIndex::kFirstBase; }
};
