#pragma once

#include <span>
#include <string_view>

#include "core/CsvRule.h"
#include "core/CsvShape.h"

// The layout of a stage's battle table (one per stage and difficulty, StageTable::number): column 0
// the row labels, then a column for each minute; a row for each field of BattleData.
class BattleTable {
public:
    static constexpr std::string_view kFiles = "battle*.csv";
    enum Row {
        kAddNum0,   // "N0|N1" enemies of kinds 0 and 1, or "x"
        kAddNum1,   // kind-2 enemies
        kHpBs,      // life multiplier
        kAtkBs,     // attack multiplier
        kAddTime0,  // "I|C" a burst of C every I seconds, or "x"
        kAddTime1,
        kBigBoNum,  // the big wave at the minute's start, or "x"; the first minute's is never used
        kRows
    };
    static constexpr int kFirstMinuteColumn = 1;

    static constexpr CsvShape kShape{
        kFiles, kRows, 1, kFirstMinuteColumn + 1,
        "rows add_num0 to big_bo_num, a column for each minute after the labels"};
    static std::span<const CsvRule> rules();

    // The column of battle step (minute) `step`, from 0.
    static constexpr int column(int step) { return kFirstMinuteColumn + step; }
    static constexpr int minutes(int columns) { return columns - kFirstMinuteColumn; }
};
