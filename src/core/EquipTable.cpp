/*
 * Gives the rule for the five attribute columns, which may not be negative, and checks that a
 * reward names an item and star count the loaded equipment table has.
 */
#include "core/EquipTable.h"

#include "core/CsvCell.h"
#include "core/CsvCheck.h"
#include "core/CsvLimits.h"

std::span<const CsvRule> EquipTable::rules() {
    static const CsvRule kRules[] = {
        {kFile,
         "attributes",
         {kFirstAttributeColumn, kColumns - 1},
         CsvRule::kEvery,
         CsvCellForm::integer(0, CsvLimits::kMaxValue)},
    };
    return kRules;
}

std::optional<std::string> EquipTable::rewardFault(std::string_view cell, int item, int stars,
                                                   const CsvTable::Set& tables) {
    if (!CsvCheck::find(tables, kFile)) return CsvCell::quoted(cell) + ": equip.csv is not loaded";
    // Four rows make one item, so 12 rows give 3 items, numbered 0 to 2.
    const int items = CsvCheck::rowCount(tables, kFile) / kStars;
    if (item < 0 || item >= items)
        return CsvCell::quoted(cell) + ": item " + std::to_string(item) +
               " is not in equip.csv, which has items 0 to " + std::to_string(items - 1);
    // Rewards count stars from 1, while EquipData counts levels from 0: 4 stars is level 3.
    if (stars < 1 || stars > kStars)
        return CsvCell::quoted(cell) + ": " + std::to_string(stars) + " stars, an item has 1 to " +
               std::to_string(kStars);
    return std::nullopt;
}
