#pragma once

#include <optional>
#include <string>

#include "core/GkTable.h"

// What a win of a stage at a difficulty gives, from its row of the gk table (StageTable::number): its
// coins, and an item unless the cell is "x": an equipment item or an attack skill with a level counted
// from 1. The end screen grants it; the stage select shows it before the battle.
struct StageReward {
    std::string kind;  // GkTable::kEquipReward or kSkillReward
    int index = 0;     // equipment 0..9, or an attack skill 10 + its number
    int level = 0;

    bool isEquip() const { return kind == GkTable::kEquipReward; }
    bool isSkill() const { return kind == GkTable::kSkillReward; }

    static int money(int row);
    // None for "x", and for a cell outside the table's contract (which then grants nothing).
    static std::optional<StageReward> item(int row);
};
