#pragma once

#include <span>
#include <string_view>

#include "core/CsvRule.h"
#include "core/CsvShape.h"
#include "core/StageTable.h"

// The stage table's layout: one row per stage and difficulty (StageTable::number); column 0 the name,
// then the recommended level (as shown, from 1), the minutes and the enemy count (both shown only), the
// coins of a win and its item reward: "x", "eq|item|stars" or "sk|index|level".
class GkTable {
public:
    static constexpr std::string_view kFile = "gk.csv";
    static constexpr int kNameColumn = 0;
    static constexpr int kLevelColumn = 1;
    static constexpr int kMinutesColumn = 2;
    static constexpr int kEnemiesColumn = 3;
    static constexpr int kMoneyColumn = 4;
    static constexpr int kRewardColumn = 5;
    static constexpr int kColumns = kRewardColumn + 1;
    static constexpr std::string_view kEquipReward = "eq";
    static constexpr std::string_view kSkillReward = "sk";
    static constexpr int kRewardParts = 3;  // kind, index, stars or level

    static constexpr CsvShape kShape{kFile, StageTable::kTables, 1, kColumns,
                                     "3 rows for each of the 4 stages"};
    static std::span<const CsvRule> rules();
};
