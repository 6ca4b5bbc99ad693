/*
 * Sets the accepted range of each enemy column that is parsed, for ordinary and boss rows alike.
 * Life starts at 1 while attack may be 0, and both stop at 1000000; the two speeds may be
 * fractions from 0 to 100.
 */
#include "core/EnemyTable.h"

#include "core/CsvLimits.h"

std::span<const CsvRule> EnemyTable::rules() {
    using Form = CsvCellForm;
    constexpr int kMax = CsvLimits::kMaxValue;
    static const CsvRule kRules[] = {
        {kFiles, "en_hp", {kEnHpColumn, kEnHpColumn}, CsvRule::kEvery, Form::integer(1, kMax)},
        {kFiles, "en_atk", {kEnAtkColumn, kEnAtkColumn}, CsvRule::kEvery, Form::integer(0, kMax)},
        {kFiles,
         "speed_min",
         {kSpeedMinColumn, kSpeedMinColumn},
         CsvRule::kEvery,
         Form::number(0.0, CsvLimits::kMaxSpeed)},
        {kFiles,
         "speed_max",
         {kSpeedMaxColumn, kSpeedMaxColumn},
         CsvRule::kEvery,
         Form::number(0.0, CsvLimits::kMaxSpeed)},
    };
    return kRules;
}
