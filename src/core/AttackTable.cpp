/*
 * Counts rows from a skill's first one: 15 rows give skill 2 level 2.
 */
#include "core/AttackTable.h"

#include <algorithm>

int AttackTable::highestLevel(const CsvTable::Columns& table, int skill) {
    const int rows = table.empty() ? 0 : static_cast<int>(table.front().size());
    return std::min(kRowsPerSkill - 1, rows - 1 - row(skill, 0));
}
