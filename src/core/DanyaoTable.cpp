/*
 * Requires an integer from -1000000 to 1000000 in columns 1 to 5 of every elixir row.
 */
#include "core/DanyaoTable.h"

#include "core/CsvLimits.h"

std::span<const CsvRule> DanyaoTable::rules() {
    static const CsvRule kRules[] = {
        {kFile,
         "attributes",
         {kFirstAttributeColumn, kColumns - 1},
         CsvRule::kEvery,
         CsvCellForm::integer(-CsvLimits::kMaxValue, CsvLimits::kMaxValue)},
    };
    return kRules;
}
