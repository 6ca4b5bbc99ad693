#pragma once

#include "core/CsvTable.h"

// The attack-skill table's layout: kRowsPerSkill rows per skill, one per level from 0, skill n from
// row n * kRowsPerSkill.
class AttackTable {
public:
    static constexpr int kSkills = 10;  // attack skills 0..9
    static constexpr int kRowsPerSkill = 6;

    static int row(int skill, int level) { return skill * kRowsPerSkill + level; }
    // The highest level `table` holds for `skill`; -1 when it holds none.
    static int highestLevel(const CsvTable::Columns& table, int skill);
};
