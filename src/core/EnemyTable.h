#pragma once

#include <span>
#include <string_view>

#include "core/CsvRule.h"
#include "core/CsvShape.h"

// The layout of a stage's enemy table (one per stage and difficulty, and the endless battle's): rows
// 0 to 2 the stage's ordinary kinds, row kBossRow its boss; column 0 a name that nothing reads, then
// each row's EnemyData.
class EnemyTable {
public:
    static constexpr std::string_view kFiles = "enemy*.csv";
    static constexpr int kBossRow = 3;
    static constexpr int kRows = kBossRow + 1;
    static constexpr int kNameColumn = 0;
    static constexpr int kEnHpColumn = 1;
    static constexpr int kEnAtkColumn = 2;  // before the hero's defence
    static constexpr int kSpeedMinColumn = 3;
    static constexpr int kSpeedMaxColumn = 4;  // units per second
    static constexpr int kColumns = kSpeedMaxColumn + 1;

    static constexpr CsvShape kShape{kFiles, kRows, 1, kColumns,
                                     "rows 0 to 2 the stage's enemy kinds, row 3 its boss"};
    static std::span<const CsvRule> rules();
};
