/*
 * Checks sign.csv and parses its equipment cells. The kind rows must name a known reward, and each
 * value row is judged by signValue together with the kind in the cell above, since the same text
 * can be valid as coins and wrong as an elixir. SignTable::equip does the splitting for that
 * check, so what counts as an "item|stars" cell is decided in one place.
 */
#include "core/SignTable.h"

#include <string>
#include <vector>

#include "core/App.h"
#include "core/CsvCell.h"
#include "core/CsvCheck.h"
#include "core/CsvLimits.h"
#include "core/DanyaoTable.h"
#include "core/EquipTable.h"

namespace {

std::optional<std::string> signKind(std::string_view cell, const CsvTable::Set&) {
    if (cell == SignTable::kMoney || cell == SignTable::kEquip || cell == SignTable::kDanyao)
        return std::nullopt;
    return CsvCell::quoted(cell) + " is not a reward kind, the kinds are " +
           CsvCell::quoted(SignTable::kMoney) + ", " + CsvCell::quoted(SignTable::kEquip) + " and " +
           CsvCell::quoted(SignTable::kDanyao);
}

std::optional<std::string> elixirReward(std::string_view cell, const CsvTable::Set& tables) {
    const std::optional<int> index = CsvCell::toInt(cell);
    if (!index) return CsvCell::quoted(cell) + " is not an elixir of danyao.csv (its row)";
    // Tested before the row count, so that an absent table gets its own message and not one about
    // an index range.
    if (!CsvCheck::find(tables, DanyaoTable::kFile))
        return CsvCell::quoted(cell) + ": danyao.csv is not loaded";
    const int elixirs = CsvCheck::rowCount(tables, DanyaoTable::kFile);
    // With 5 elixirs, 0 to 4 pass and 5 is reported.
    if (*index < 0 || *index >= elixirs)
        return CsvCell::quoted(cell) + ": elixir " + std::to_string(*index) +
               " is not in danyao.csv, which has elixirs 0 to " + std::to_string(elixirs - 1);
    return std::nullopt;
}

// A value under the kind in the cell above it.
std::optional<std::string> signValue(std::string_view kind, std::string_view cell,
                                     const CsvTable::Set& tables) {
    if (kind == SignTable::kMoney) return CsvCellForm::integer(1, CsvLimits::kMaxValue).fault(cell, tables);
    if (kind == SignTable::kDanyao) return elixirReward(cell, tables);
    // Without a known kind the value has no form to be held to; the kind cell itself is reported
    // by signKind.
    if (kind != SignTable::kEquip) return CsvCell::quoted(cell) + ": the kind above is not a reward kind";
    // Two steps: equip only settles the form, then rewardFault judges the two numbers against the
    // loaded tables.
    const std::optional<SignTable::Equip> equip = SignTable::equip(cell);
    if (!equip) return CsvCell::quoted(cell) + " is not \"item|stars\" of equip.csv";
    return EquipTable::rewardFault(cell, equip->index, equip->stars, tables);
}

}  // namespace

// Defined here and not in the header, which therefore needs no include of App.h for SIGN_MAX.
const CsvShape SignTable::kShape{
    kFile, kRows, 1, kFirstDayColumn + App::SIGN_MAX,
    "rows free kind, free value, video kind, video value; after the labels a column for each day"};

std::span<const CsvRule> SignTable::rules() {
    using Form = CsvCellForm;
    // Runs to the last column, so day columns beyond the required SIGN_MAX are checked as well.
    constexpr CsvRule::Span kDays{kFirstDayColumn, CsvRule::kToLast};
    static const CsvRule kRules[] = {
        {kFile, "normal_type", kDays, {kFreeKindRow, kFreeKindRow}, Form::reference(signKind)},
        {kFile, "normal_value", kDays, {kFreeValueRow, kFreeValueRow}, Form::referenceUnderKind(signValue)},
        {kFile, "video_type", kDays, {kVideoKindRow, kVideoKindRow}, Form::reference(signKind)},
        {kFile, "video_value", kDays, {kVideoValueRow, kVideoValueRow}, Form::referenceUnderKind(signValue)},
    };
    return kRules;
}

std::optional<SignTable::Equip> SignTable::equip(std::string_view value) {
    const std::vector<std::string_view> parts = CsvCell::split(value, CsvCell::kPartSeparator);
    // "3|2" gives index 3 and stars 2; "3" and "3|2|1" give none. The numbers' ranges are not
    // looked at here.
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> index = CsvCell::toInt(parts[0]);
    const std::optional<int> stars = CsvCell::toInt(parts[1]);
    if (!index || !stars) return std::nullopt;
    return Equip{*index, *stars};
}
