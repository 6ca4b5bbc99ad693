/*
 * Gathers the shapes and cell rules that the table classes declare into two lists. Each is built
 * once, on first use, and kept in a static, so the spans handed out stay valid.
 */
#include "core/CsvSchema.h"

#include <vector>

#include "core/AttackTable.h"
#include "core/BattleTable.h"
#include "core/DanyaoTable.h"
#include "core/EnemyTable.h"
#include "core/EquipTable.h"
#include "core/GkTable.h"
#include "core/LevelTable.h"
#include "core/SignTable.h"
#include "core/SkillBaseTable.h"

std::span<const CsvShape> CsvSchema::shapes() {
    static const CsvShape kShapes[] = {
        GkTable::kShape,     DanyaoTable::kShape,    LevelTable::kShape,
        AttackTable::kShape, SkillBaseTable::kShape, BattleTable::kShape,
        EnemyTable::kShape,  EquipTable::kShape,     SignTable::kShape,
    };
    return kShapes;
}

std::span<const CsvRule> CsvSchema::rules() {
    // The rules are copied out of each table's own span into one block. A table left out here has
    // no cell rules in the list, even if its shape is listed above.
    static const std::vector<CsvRule> kRules = [] {
        std::vector<CsvRule> all;
        for (std::span<const CsvRule> table :
             {GkTable::rules(), DanyaoTable::rules(), LevelTable::rules(), AttackTable::rules(),
              SkillBaseTable::rules(), BattleTable::rules(), EnemyTable::rules(), EquipTable::rules(),
              SignTable::rules()})
            all.insert(all.end(), table.begin(), table.end());
        return all;
    }();
    return kRules;
}
