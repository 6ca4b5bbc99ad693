/*
 * Supplies the data for the load-time table check: the least shape of the tables and the form of
 * the cells that readers parse. Where a range of numbers cannot describe a cell, as with rewards,
 * sign-in values and level requirements, a function here judges it. Such a function returns
 * nothing for a good cell, or else one message for the data error line. Functions for references
 * also look into the set of loaded tables, so a reward is accepted only if the row it points to is
 * there.
 */
#include "core/CsvSchema.h"
#include "core/SignTable.h"
#include "core/SkillIndex.h"
#include "core/StageTable.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/AttackTable.h"
#include "core/CsvCell.h"
#include "core/CsvCheck.h"
#include "core/EquipData.h"
#include "core/LevelTable.h"

namespace {

constexpr CsvRule::Span kEvery{0, CsvRule::kToLast};
constexpr CsvRule::Span kSteps{1, CsvRule::kToLast};  // a battle table's minutes, after the labels

// Bounds that keep every product the readers form (life × multiplier, coins × video factor, counts
// summed over a minute) far inside an int.
constexpr int kMaxCount = 100000;      // enemies of one minute's stream or big wave
constexpr int kMaxValue = 1000000;     // life, attack, attributes, experience, coins
// At the limits, a life of 1,000,000 times a multiplier of 1000 is 1,000,000,000, still below the
// int maximum of 2,147,483,647. Raising either bound needs this product worked out again.
constexpr double kMaxFactor = 1000.0;  // a minute's life and attack multipliers
constexpr double kMaxSpeed = 100.0;    // units per second
constexpr double kMaxSkill = 10000.0;  // counts, seconds, percentages and factors of attack skills
constexpr int kAttackSkills = AttackTable::kSkills;
constexpr int kAttackLevels = AttackTable::kRowsPerSkill;
constexpr int kEquipStars = EquipData::kLevels;  // rows per equipment item
constexpr int kStageRows = StageTable::kTables;  // a row for each stage and difficulty
constexpr int kBaseSkillRows = 10;               // skills 100 to 108 and the heal choice
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Stage rewards: "eq|item|stars" or "sk|19|level", as the end screen grants them.
constexpr std::string_view kRewardForm = "\"x\", \"eq|item|stars\" or \"sk|19|level\"";
// Subtracting this from a reward number gives the attack skill's number, and so its block of rows
// in skill_atk.csv.
constexpr int kFirstSkillReward = SkillIndex::kFirstReward;
// kRewardForm and the messages of skillReward spell this number out as 19 and its skill as 9, so
// they have to change together with it.
constexpr int kGrantedSkillReward = SkillIndex::kTouchingOrbReward;

// A table that is not loaded counts as 0 rows, just like an empty one. Callers that must tell the
// two apart ask CsvCheck::find first.
int rowsOf(const CsvTable::Set& tables, std::string_view name) {
    const CsvTable::Columns* table = CsvCheck::find(tables, name);
    return table ? CsvCheck::rowCount(*table) : 0;
}

// Shared by stage rewards and sign-in rewards, which split their cells themselves and pass the
// whole cell along for the message.
std::optional<std::string> equipReward(std::string_view cell, int item, int stars,
                                       const CsvTable::Set& tables) {
    if (!CsvCheck::find(tables, "equip.csv")) return CsvCell::quoted(cell) + ": equip.csv is not loaded";
    // Each item takes four rows, one for each star, so 24 rows make 24 / 4 = 6 items, numbered 0
    // to 5.
    const int items = rowsOf(tables, "equip.csv") / kEquipStars;
    if (item < 0 || item >= items)
        return CsvCell::quoted(cell) + ": item " + std::to_string(item) +
               " is not in equip.csv, which has items 0 to " + std::to_string(items - 1);
    // Stars count from 1 here, while EquipData::equip_level counts from 0: four stars are level 3.
    if (stars < 1 || stars > kEquipStars)
        return CsvCell::quoted(cell) + ": " + std::to_string(stars) + " stars, an item has 1 to " +
               std::to_string(kEquipStars);
    return std::nullopt;
}

// The number is tested before the table, because a skill that is never granted is an error
// whatever skill_atk.csv holds.
std::optional<std::string> skillReward(std::string_view cell, int index, int level,
                                       const CsvTable::Set& tables) {
    if (index != kGrantedSkillReward)
        return CsvCell::quoted(cell) + ": only sk|19 (attack skill 9) is granted, sk|" +
               std::to_string(index) + " would give nothing";
    // Without this test a table that is not loaded would count as 0 rows and be reported as a
    // wrong level.
    if (!CsvCheck::find(tables, "skill_atk.csv"))
        return CsvCell::quoted(cell) + ": skill_atk.csv is not loaded";
    // Attack skill 9 starts at row 9 × 6 = 54. A table of 60 rows leaves it 6 levels, one of 57
    // rows only 3.
    const int firstRow = (index - kFirstSkillReward) * kAttackLevels;
    // The minimum keeps rows after this skill's block from counting as its levels. If the table
    // ends before the block, the result is 0 or less and the test below refuses every level.
    const int levels = std::min(kAttackLevels, rowsOf(tables, "skill_atk.csv") - firstRow);
    if (level < 1 || level > levels)
        return CsvCell::quoted(cell) + ": level " + std::to_string(level) +
               " of attack skill 9 is not in skill_atk.csv, which has levels 1 to " + std::to_string(levels);
    return std::nullopt;
}

// Works in two steps: first the cell must have three parts with integers in the last two, then the
// kind picks the check. So "eq|2|3" asks for item 2 with 3 stars, "eq|a|3" fails on its form, and
// "zz|2|3" fails on its kind.
std::optional<std::string> stageReward(std::string_view cell, const CsvTable::Set& tables) {
    const std::vector<std::string_view> parts = CsvCell::split(cell, "|");
    // The size is tested first, so that parts[1] and parts[2] are read only when they exist.
    const std::optional<int> index = parts.size() == 3 ? CsvCell::toInt(parts[1]) : std::nullopt;
    const std::optional<int> level = parts.size() == 3 ? CsvCell::toInt(parts[2]) : std::nullopt;
    if (!index || !level) return CsvCell::quoted(cell) + " is not " + std::string(kRewardForm);
    if (parts[0] == "eq") return equipReward(cell, *index, *level, tables);
    if (parts[0] == "sk") return skillReward(cell, *index, *level, tables);
    return CsvCell::quoted(cell) + ": unknown reward kind " + CsvCell::quoted(parts[0]) +
           ", the kinds are \"eq\" and \"sk\"";
}

// Sign-in rewards: a kind, and under it a value of that kind.
constexpr CsvRule::Span kSignDays{1, CsvRule::kToLast};
constexpr int kSignColumns = App::SIGN_MAX + 1;  // the labels, then a day for each tile of a kind

// A kind refers to no other table. The unused set is there because Form::reference takes functions
// with this signature.
std::optional<std::string> signKind(std::string_view cell, const CsvTable::Set&) {
    if (cell == SignTable::kMoney || cell == SignTable::kEquip || cell == SignTable::kDanyao)
        return std::nullopt;
    return CsvCell::quoted(cell) + " is not a reward kind, the kinds are " +
           CsvCell::quoted(SignTable::kMoney) + ", " + CsvCell::quoted(SignTable::kEquip) + " and " +
           CsvCell::quoted(SignTable::kDanyao);
}

// The cell is a row number counted from 0, the same number DanyaoData keeps as danyao_index. With
// 10 rows, 0 to 9 are accepted.
std::optional<std::string> elixirReward(std::string_view cell, const CsvTable::Set& tables) {
    const std::optional<int> index = CsvCell::toInt(cell);
    if (!index) return CsvCell::quoted(cell) + " is not an elixir of danyao.csv (its row)";
    // Tested apart from the range, since an absent table would otherwise show up as a wrong elixir
    // number.
    if (!CsvCheck::find(tables, "danyao.csv")) return CsvCell::quoted(cell) + ": danyao.csv is not loaded";
    const int elixirs = rowsOf(tables, "danyao.csv");
    if (*index < 0 || *index >= elixirs)
        return CsvCell::quoted(cell) + ": elixir " + std::to_string(*index) +
               " is not in danyao.csv, which has elixirs 0 to " + std::to_string(elixirs - 1);
    return std::nullopt;
}

// The same text means different things under different kinds: "5" is an amount under money and a
// row of danyao.csv under an elixir. The kind therefore has to be known before the cell can be
// judged.
std::optional<std::string> signValue(std::string_view kind, std::string_view cell,
                                     const CsvTable::Set& tables) {
    // Money starts at 1, so a day that would grant nothing is refused.
    if (kind == SignTable::kMoney) return CsvCellForm::integer(1, kMaxValue).fault(cell, tables);
    if (kind == SignTable::kDanyao) return elixirReward(cell, tables);
    // Past this line the kind can only be equipment, which the rest of the function relies on.
    if (kind != SignTable::kEquip) return CsvCell::quoted(cell) + ": the kind above is not a reward kind";
    const std::optional<SignTable::Equip> equip = SignTable::equip(cell);
    if (!equip) return CsvCell::quoted(cell) + " is not \"item|stars\" of equip.csv";
    return equipReward(cell, equip->index, equip->stars, tables);
}

// A level's requirement: one of the texts the cultivation screen knows ("x" is allowed by orNone).
std::optional<std::string> levelNeed(std::string_view cell, const CsvTable::Set&) {
    // requiredStage gives none for "x" as well, so this function alone would refuse it. The rule
    // that uses it must keep its orNone().
    if (LevelTable::requiredStage(cell)) return std::nullopt;
    std::string known;
    // Built from kNeeds, so the message stays right when a requirement is added. The comma goes
    // before every text but the first.
    for (const LevelTable::Need& need : LevelTable::kNeeds)
        known += (known.empty() ? "" : ", ") + CsvCell::quoted(need.text);
    return CsvCell::quoted(cell) + " is not \"x\" or one of " + known;
}

using Form = CsvCellForm;

}  // namespace

// The array is static because the returned span only points at it; a local array would be gone
// when the caller reads it.
std::span<const CsvShape> CsvSchema::shapes() {
    // The numbers are least rows, rows per block and least columns, in the order of CsvShape's
    // fields. For equip.csv 24 rows pass, while 26 fail because they are not a multiple of 4. The
    // columns include the one with names or labels.
    static const CsvShape kShapes[] = {
        {"gk.csv", kStageRows, 1, 6, "3 rows for each of the 4 stages"},
        {"danyao.csv", 1, 1, 6, "one row per elixir, its name and 5 attributes"},
        {"level.csv", 1, 1, 8, "one row per cultivation level"},
        {"skill_atk.csv", kAttackSkills * kAttackLevels, 1, 6,
         "6 rows (levels 0 to 5) for each of 10 attack skills"},
        {"skill_base.csv", kBaseSkillRows, 1, 6, "rows 0 to 8 the base skills 100 to 108, row 9 the heal"},
        {"battle*.csv", 7, 1, 2, "rows add_num0 to big_bo_num, a column for each minute after the labels"},
        {"enemy*.csv", 4, 1, 5, "rows 0 to 2 the stage's enemy kinds, row 3 its boss"},
        {"equip.csv", kEquipStars, kEquipStars, 7, "4 rows for each item, one for each star"},
        {"sign.csv", SignTable::kRows, 1, kSignColumns,
         "rows free kind, free value, video kind, video value; after the labels a column for each day"},
    };
    return kShapes;
}

// Returns a view of a static array, as shapes() does. A cell may be covered by more than one rule
// and then has to satisfy each of them.
std::span<const CsvRule> CsvSchema::rules() {
    // In battle and sign tables a column is a minute or a day, so their rules fix one row and run
    // across the columns; the other tables are read down the rows. The exp column of level.csv has
    // two rules: 0 is allowed in general, but rows before the last need at least 1, since only the
    // last level has no next one. The full int range for ad_index means that the cell just has to
    // parse as an int.
    static const CsvRule kRules[] = {
        // table, field, columns, rows, form
        {"gk.csv", "level", {1, 1}, kEvery, Form::integer(1, kMaxValue)},
        {"gk.csv", "minutes, enemies", {2, 3}, kEvery, Form::integer(0, kMaxValue)},
        {"gk.csv", "money", {4, 4}, kEvery, Form::integer(0, kMaxValue)},
        {"gk.csv", "reward", {5, 5}, kEvery, Form::reference(stageReward).orNone()},
        {"danyao.csv", "attributes", {1, 5}, kEvery, Form::integer(-kMaxValue, kMaxValue)},
        {"level.csv", "attributes", {1, 5}, kEvery, Form::integer(0, kMaxValue)},
        {"level.csv", "exp", {6, 6}, kEvery, Form::integer(0, kMaxValue)},
        {"level.csv",
         "exp, to the next level",
         {6, 6},
         {0, CsvRule::kToBeforeLast},
         Form::integer(1, kMaxValue)},
        {"level.csv", "jue_xing", {7, 7}, kEvery, Form::integers(0, 0, kAttackSkills - 1).orNone()},
        {"level.csv", "need", {8, 8}, kEvery, Form::reference(levelNeed).orNone()},
        {"skill_atk.csv", "values", {2, 5}, kEvery, Form::number(0.0, kMaxSkill)},
        {"skill_base.csv", "info", {2, 2}, kEvery, Form::textWith("{0}")},
        {"skill_base.csv", "step", {3, 3}, kEvery, Form::integer(0, kMaxValue)},
        {"skill_base.csv", "ad_index", {5, 5}, kEvery, Form::integer(kIntMin, kIntMax)},
        {"battle*.csv", "add_num0, kind 0|kind 1", kSteps, {0, 0}, Form::integers(2, 0, kMaxCount).orNone()},
        {"battle*.csv", "add_num1", kSteps, {1, 1}, Form::integer(0, kMaxCount)},
        {"battle*.csv", "hp_bs", kSteps, {2, 2}, Form::numberAbove(0.0, kMaxFactor)},
        {"battle*.csv", "atk_bs", kSteps, {3, 3}, Form::numberAbove(0.0, kMaxFactor)},
        {"battle*.csv", "add_time0, seconds|burst", kSteps, {4, 4}, Form::integers(2, 1, kMaxCount).orNone()},
        {"battle*.csv", "add_time1, seconds|burst", kSteps, {5, 5}, Form::integers(2, 1, kMaxCount).orNone()},
        {"battle*.csv", "big_bo_num", kSteps, {6, 6}, Form::integer(0, kMaxCount).orNone()},
        {"enemy*.csv", "en_hp", {1, 1}, kEvery, Form::integer(1, kMaxValue)},
        {"enemy*.csv", "en_atk", {2, 2}, kEvery, Form::integer(0, kMaxValue)},
        {"enemy*.csv", "speed_min", {3, 3}, kEvery, Form::number(0.0, kMaxSpeed)},
        {"enemy*.csv", "speed_max", {4, 4}, kEvery, Form::number(0.0, kMaxSpeed)},
        {"equip.csv", "attributes", {2, 6}, kEvery, Form::integer(0, kMaxValue)},
        {"sign.csv", "normal_type", kSignDays, {0, 0}, Form::reference(signKind)},
        {"sign.csv", "normal_value", kSignDays, {1, 1}, Form::referenceUnderKind(signValue)},
        {"sign.csv", "video_type", kSignDays, {2, 2}, Form::reference(signKind)},
        {"sign.csv", "video_value", kSignDays, {3, 3}, Form::referenceUnderKind(signValue)},
    };
    return kRules;
}
