/*
 * Declares the forms of the stage table's cells and checks each reward against the table it points
 * into. The reward rule calls stageReward, which splits the cell and passes its numbers to the
 * equipment check or to skillReward. Each check returns a message on a fault and nothing when the
 * reward can be granted.
 */
#include "core/GkTable.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/AttackTable.h"
#include "core/CsvCell.h"
#include "core/CsvCheck.h"
#include "core/CsvLimits.h"
#include "core/EquipTable.h"
#include "core/SkillIndex.h"

namespace {

constexpr std::string_view kRewardForm = "\"x\", \"eq|item|stars\" or \"sk|19|level\"";

std::optional<std::string> skillReward(std::string_view cell, int index, int level,
                                       const CsvTable::Set& tables) {
    // Any other index is refused at load, so that a stage cannot promise a skill that the win
    // would not give.
    if (index != SkillIndex::kTouchingOrbReward)
        return CsvCell::quoted(cell) + ": only sk|19 (attack skill 9) is granted, sk|" +
               std::to_string(index) + " would give nothing";
    if (!CsvCheck::find(tables, AttackTable::kFile))
        return CsvCell::quoted(cell) + ": skill_atk.csv is not loaded";
    const int firstRow = AttackTable::row(index - SkillIndex::kFirstReward, 0);
    // A table may end before the skill's full block of rows, so the smaller count wins: with 3
    // rows left, only levels 1 to 3 pass. If it ends before firstRow, the count is zero or less
    // and every level is refused.
    const int levels =
        std::min(AttackTable::kRowsPerSkill, CsvCheck::rowCount(tables, AttackTable::kFile) - firstRow);
    if (level < 1 || level > levels)
        return CsvCell::quoted(cell) + ": level " + std::to_string(level) +
               " of attack skill 9 is not in skill_atk.csv, which has levels 1 to " + std::to_string(levels);
    return std::nullopt;
}

// As the end screen grants it.
std::optional<std::string> stageReward(std::string_view cell, const CsvTable::Set& tables) {
    const std::vector<std::string_view> parts = CsvCell::split(cell, CsvCell::kPartSeparator);
    const bool whole = parts.size() == GkTable::kRewardParts;
    // The parts are indexed only when there are exactly three. "eq|3|2" gives item 3 with 2 stars;
    // "eq|3" leaves both numbers unset and is reported as malformed.
    const std::optional<int> index = whole ? CsvCell::toInt(parts[1]) : std::nullopt;
    const std::optional<int> level = whole ? CsvCell::toInt(parts[2]) : std::nullopt;
    if (!index || !level) return CsvCell::quoted(cell) + " is not " + std::string(kRewardForm);
    if (parts[0] == GkTable::kEquipReward) return EquipTable::rewardFault(cell, *index, *level, tables);
    if (parts[0] == GkTable::kSkillReward) return skillReward(cell, *index, *level, tables);
    return CsvCell::quoted(cell) + ": unknown reward kind " + CsvCell::quoted(parts[0]) + ", the kinds are " +
           CsvCell::quoted(GkTable::kEquipReward) + " and " + CsvCell::quoted(GkTable::kSkillReward);
}

}  // namespace

std::span<const CsvRule> GkTable::rules() {
    using Form = CsvCellForm;
    constexpr int kMax = CsvLimits::kMaxValue;
    // Minutes and enemies share one rule because their columns are adjacent and take the same
    // range. The "x" of a stage without a reward is accepted by orNone; stageReward itself would
    // refuse it as having one part.
    static const CsvRule kRules[] = {
        {kFile, "level", {kLevelColumn, kLevelColumn}, CsvRule::kEvery, Form::integer(1, kMax)},
        {kFile,
         "minutes, enemies",
         {kMinutesColumn, kEnemiesColumn},
         CsvRule::kEvery,
         Form::integer(0, kMax)},
        {kFile, "money", {kMoneyColumn, kMoneyColumn}, CsvRule::kEvery, Form::integer(0, kMax)},
        {kFile,
         "reward",
         {kRewardColumn, kRewardColumn},
         CsvRule::kEvery,
         Form::reference(stageReward).orNone()},
    };
    return kRules;
}
