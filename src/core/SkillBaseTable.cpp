/*
 * Holds the cell rules for skill_base.csv: the info text with its placeholder, a step that is not
 * negative, and the ad index.
 */
#include "core/SkillBaseTable.h"

#include <limits>

#include "core/CsvLimits.h"

std::span<const CsvRule> SkillBaseTable::rules() {
    using Form = CsvCellForm;
    // The full int range: the ad_index rule asks for an integer and sets no narrower limit.
    constexpr int kIntMin = std::numeric_limits<int>::min();
    constexpr int kIntMax = std::numeric_limits<int>::max();
    static const CsvRule kRules[] = {
        {kFile, "info", {kInfoColumn, kInfoColumn}, CsvRule::kEvery, Form::textWith(kPlaceholder)},
        {kFile, "step", {kStepColumn, kStepColumn}, CsvRule::kEvery, Form::integer(0, CsvLimits::kMaxValue)},
        {kFile, "ad_index", {kAdColumn, kAdColumn}, CsvRule::kEvery, Form::integer(kIntMin, kIntMax)},
    };
    return kRules;
}
