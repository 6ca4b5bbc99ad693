#pragma once

#include <span>
#include <string_view>

#include "core/CsvRule.h"
#include "core/CsvShape.h"
#include "core/CsvTable.h"
#include "core/SkillIndex.h"

// The attack-skill table's layout: kRowsPerSkill rows per skill, one per level from 0, skill n from
// row n * kRowsPerSkill; column 0 the name, 1 the text of the choice button, then the four values.
class AttackTable {
public:
    static constexpr std::string_view kFile = "skill_atk.csv";
    static constexpr int kRowsPerSkill = 6;
    static constexpr int kNameColumn = 0;
    static constexpr int kInfoColumn = 1;
    static constexpr int kFirstValueColumn = 2;  // skill_value[k] in column k + 2
    static constexpr int kValues = 4;
    static constexpr int kColumns = kFirstValueColumn + kValues;

    static constexpr CsvShape kShape{kFile, SkillIndex::kAttackSkills* kRowsPerSkill, 1, kColumns,
                                     "6 rows (levels 0 to 5) for each attack skill"};
    static std::span<const CsvRule> rules();

    static int row(int skill, int level) { return skill * kRowsPerSkill + level; }
    // The highest level `table` holds for `skill`; -1 when it holds none.
    static int highestLevel(const CsvTable::Columns& table, int skill);
};
