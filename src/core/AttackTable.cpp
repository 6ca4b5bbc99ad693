/*
 * Supplies the load-time value rule for the attack-skill table and works out from its length how
 * many levels a skill has.
 */
#include "core/AttackTable.h"

#include <algorithm>

#include "core/CsvLimits.h"

std::span<const CsvRule> AttackTable::rules() {
    static const CsvRule kRules[] = {
        {kFile,
         "values",
         {kFirstValueColumn, kColumns - 1},
         CsvRule::kEvery,
         CsvCellForm::number(0.0, CsvLimits::kMaxSkill)},
    };
    return kRules;
}

// Rows left after the skill's level 0 row, capped at level 5: with 15 rows, skill 2 starts at row
// 12 and gets min(5, 15 - 1 - 12) = 2.
int AttackTable::highestLevel(const CsvTable::Columns& table, int skill) {
    const int rows = table.empty() ? 0 : static_cast<int>(table.front().size());
    return std::min(kRowsPerSkill - 1, rows - 1 - row(skill, 0));
}
