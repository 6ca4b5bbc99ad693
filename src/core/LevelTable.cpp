/*
 * Holds the cell rules for level.csv: number ranges for the attribute and exp columns, attack
 * skill numbers for the jue_xing column and a known text for the need column. levelNeed judges
 * that text through LevelTable::requiredStage, so it accepts just the texts which that lookup
 * resolves to a stage.
 */
#include "core/LevelTable.h"

#include <string>

#include "core/CsvCell.h"
#include "core/CsvLimits.h"
#include "core/SkillIndex.h"

namespace {

// A level's requirement: one of the texts the cultivation screen knows ("x" is allowed by orNone).
std::optional<std::string> levelNeed(std::string_view cell, const CsvTable::Set&) {
    // requiredStage gives none for "x" too, so "x" reaching this point would be reported as a
    // fault.
    if (LevelTable::requiredStage(cell)) return std::nullopt;
    std::string known;
    for (const LevelTable::Need& need : LevelTable::kNeeds)
        known += (known.empty() ? "" : ", ") + CsvCell::quoted(need.text);
    return CsvCell::quoted(cell) + " is not \"x\" or one of " + known;
}

}  // namespace

std::span<const CsvRule> LevelTable::rules() {
    using Form = CsvCellForm;
    constexpr int kMax = CsvLimits::kMaxValue;
    // Two rules share the exp column: 0 passes in the last row alone, which has no next level to
    // reach.
    static const CsvRule kRules[] = {
        {kFile,
         "attributes",
         {kFirstAttributeColumn, kFirstAttributeColumn + kAttributes - 1},
         CsvRule::kEvery,
         Form::integer(0, kMax)},
        {kFile, "exp", {kExpColumn, kExpColumn}, CsvRule::kEvery, Form::integer(0, kMax)},
        {kFile,
         "exp, to the next level",
         {kExpColumn, kExpColumn},
         {0, CsvRule::kToBeforeLast},
         Form::integer(1, kMax)},
        {kFile,
         "jue_xing",
         {kJueXingColumn, kJueXingColumn},
         CsvRule::kEvery,
         Form::integers(0, 0, SkillIndex::kAttackSkills - 1).orNone()},
        {kFile, "need", {kNeedColumn, kNeedColumn}, CsvRule::kEvery, Form::reference(levelNeed).orNone()},
    };
    return kRules;
}
