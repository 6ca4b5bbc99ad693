/*
 * Lists what each row of a stage's battle table must hold, one rule per row, for the load-time
 * check to apply cell by cell.
 */
#include "core/BattleTable.h"

#include "core/CsvLimits.h"

std::span<const CsvRule> BattleTable::rules() {
    using Form = CsvCellForm;
    // The span is open to the right, so a longer battle with more minute columns is checked in
    // full without a change here.
    constexpr CsvRule::Span kMinutes{kFirstMinuteColumn, CsvRule::kToLast};
    constexpr int kMax = CsvLimits::kMaxCount;
    constexpr double kFactor = CsvLimits::kMaxFactor;
    // Static because the returned span only points at the array, which must outlive the call.
    static const CsvRule kRules[] = {
        {kFiles,
         "add_num0, kind 0|kind 1",
         kMinutes,
         {kAddNum0, kAddNum0},
         Form::integers(2, 0, kMax).orNone()},
        {kFiles, "add_num1", kMinutes, {kAddNum1, kAddNum1}, Form::integer(0, kMax)},
        {kFiles, "hp_bs", kMinutes, {kHpBs, kHpBs}, Form::numberAbove(0.0, kFactor)},
        {kFiles, "atk_bs", kMinutes, {kAtkBs, kAtkBs}, Form::numberAbove(0.0, kFactor)},
        {kFiles,
         "add_time0, seconds|burst",
         kMinutes,
         {kAddTime0, kAddTime0},
         Form::integers(2, 1, kMax).orNone()},
        {kFiles,
         "add_time1, seconds|burst",
         kMinutes,
         {kAddTime1, kAddTime1},
         Form::integers(2, 1, kMax).orNone()},
        {kFiles, "big_bo_num", kMinutes, {kBigBoNum, kBigBoNum}, Form::integer(0, kMax).orNone()},
    };
    return kRules;
}
