/*
 * Loads the balance tables and serves their cells. One list, resourcesOf, pairs each text with its
 * table and file name, and loading, checking, swapping and naming all walk it. Start-up runs init,
 * ReadData, readTables and then App::init, which is reached only when no fault came back. Later
 * reads go through findCell, whose failures, like those of the parsers, end in reportDataError;
 * the caller still gets a placeholder value and carries on until the quit takes hold.
 */
#include "core/CsvManager.h"

#include "core/App.h"
#include "core/AttackTable.h"
#include "core/BattleTable.h"
#include "core/CsvCell.h"
#include "core/CsvCheck.h"
#include "core/DanyaoTable.h"
#include "core/EnemyTable.h"
#include "core/EquipTable.h"
#include "core/GkTable.h"
#include "core/LevelTable.h"
#include "core/SignTable.h"
#include "core/SkillBaseTable.h"
#include "engine/Application.h"
#include "engine/Scene.h"

namespace {

// Table `number` of a family such as "battle*.csv".
std::string numbered(std::string_view family, size_t number) {
    // The family must contain a star: "battle*.csv" with 3 gives "battle3.csv", but without one
    // find returns npos, star + 1 wraps to 0 and the whole name would appear twice.
    const size_t star = family.find('*');
    return std::string(family.substr(0, star)) + std::to_string(number) +
           std::string(family.substr(star + 1));
}

}  // namespace

// The return type is deduced, so this definition must stay above its callers in this file. The
// order of the entries is the load order, and so decides which fault is reported first.
template <class Self>
auto CsvManager::resourcesOf(Self& self) {
    struct Resource {
        std::string name;
        // Taking the pointer types from self makes them pointers to const when Self is const, so
        // one list serves both const and mutable callers.
        decltype(&self.gk_csv) text;
        decltype(&self.gk_data) table;
    };
    std::vector<Resource> list = {
        {std::string(GkTable::kFile), &self.gk_csv, &self.gk_data},
        {std::string(DanyaoTable::kFile), &self.danyao_csv, &self.danyao_data},
        {std::string(LevelTable::kFile), &self.level_csv, &self.level_data},
        {std::string(AttackTable::kFile), &self.skill_atk_csv, &self.skill_atk_data},
        {std::string(SkillBaseTable::kFile), &self.skill_base_csv, &self.skill_base_data},
    };
    for (size_t i = 0; i < kBattleTables; ++i)
        list.push_back({numbered(BattleTable::kFiles, i), &self.battle_csv[i], &self.battle_data[i]});
    for (size_t i = 0; i < kEnemyTables; ++i)
        list.push_back({numbered(EnemyTable::kFiles, i), &self.enemy_csv[i], &self.enemy_data[i]});
    list.push_back({std::string(SignTable::kFile), &self.sign_csv, &self.sign_data});
    list.push_back({std::string(EquipTable::kFile), &self.equip_csv, &self.equip_data});
    return list;
}

std::vector<std::string> CsvManager::resourceNames() {
    // Only the names are used from this throwaway object; the pointers in its list die with it.
    const CsvManager empty;
    std::vector<std::string> names;
    for (const auto& r : resourcesOf(empty))
        names.push_back(r.name);
    return names;
}

CsvTable::Set CsvManager::tableSet() const {
    CsvTable::Set set;
    for (const auto& r : resourcesOf(*this))
        set.push_back({r.name, r.table});
    return set;
}

std::string* CsvManager::resourceText(std::string_view fileName) {
    for (const auto& r : resourcesOf(*this))
        if (r.name == fileName) return r.text;
    return nullptr;
}

void CsvManager::init() {
    // CsvTable::read clears each table only when its turn comes, so without this a load that stops
    // early would leave old rows in the later battle and enemy slots.
    for (auto& t : battle_data)
        t.clear();
    for (auto& t : enemy_data)
        t.clear();
    ReadData();
}

void CsvManager::ReadData() {
    // On a fault App::init is never called, so nothing it starts can run on tables that failed.
    if (auto fault = readTables()) {
        reportDataError(*fault);
        return;
    }
    App::Instance()->init();
}

std::optional<std::string> CsvManager::readTables() {
    // Returns at the first bad text; the tables after it keep what they held before.
    for (const auto& r : resourcesOf(*this))
        if (auto error = CsvTable::read(*r.text, r.name, *r.table)) return error;
    // Runs only after the whole list is read, because some forms look into other tables: a reward
    // in gk.csv, read first, is looked up in equip.csv, read last.
    return CsvCheck::check(tableSet());
}

void CsvManager::takeTables(CsvManager& checked) {
    // Both lists come from the same template, so equal positions mean the same file. Swapping
    // exchanges contents, not objects: a reference that cell() or column() gave out earlier now
    // belongs to `checked` and dies with it. The error flag stays where it is.
    const auto mine = resourcesOf(*this);
    const auto theirs = resourcesOf(checked);
    for (size_t i = 0; i < mine.size(); ++i) {
        std::swap(*mine[i].text, *theirs[i].text);
        std::swap(*mine[i].table, *theirs[i].table);
    }
}

std::string CsvManager::tableName(const CsvTable::Columns& table) const {
    // Matches by address, not by content, so a copy of a table is not recognised.
    for (const auto& r : resourcesOf(*this))
        if (r.table == &table) return r.name;
    return "table";
}

void CsvManager::reportDataError(const std::string& line) {
    if (data_error_reported) return;
    // Set before warning and quitting, so that later faults, often only results of the first, add
    // no more lines.
    data_error_reported = true;
    scene().services().app->warn(line);
    scene().services().app->quit(1);
}

void CsvManager::reportCellError(const CsvTable::Columns& table, int column, int row, std::string_view what) {
    reportDataError("data error: " + tableName(table) + " column " + std::to_string(column) + " row " +
                    std::to_string(row) + " (line " + std::to_string(CsvTable::lineOfRow(row)) +
                    "): " + std::string(what));
}

const std::string* CsvManager::findCell(const CsvTable::Columns& table, int column, int row) {
    // The order matters: the column is proved in range before table[column] is touched, and each
    // sign is tested before the cast to an unsigned type.
    const bool present = column >= 0 && static_cast<size_t>(column) < table.size() && row >= 0 &&
                         static_cast<size_t>(row) < table[column].size();
    if (present) return &table[column][row];
    reportCellError(table, column, row, "no such cell");
    return nullptr;
}

const std::string& CsvManager::cell(const CsvTable::Columns& table, int column, int row) {
    // Static, so that the reference returned for a missing cell stays valid after the call.
    static const std::string kMissing;
    const std::string* found = findCell(table, column, row);
    return found ? *found : kMissing;
}

const std::vector<std::string>& CsvManager::column(const CsvTable::Columns& table, int column) {
    static const std::vector<std::string> kMissing;
    if (column >= 0 && static_cast<size_t>(column) < table.size()) return table[column];
    reportDataError("data error: " + tableName(table) + " column " + std::to_string(column) +
                    ": no such column, the header has " + std::to_string(table.size()));
    return kMissing;
}

int CsvManager::parseInt(std::string_view text, const CsvTable::Columns& table, int column, int row) {
    if (auto value = CsvCell::toInt(text)) return *value;
    reportCellError(table, column, row, CsvCell::quoted(text) + " is not an integer");
    // Reached only after the report; the zero merely lets the caller finish.
    return 0;
}

float CsvManager::parseFloat(std::string_view text, const CsvTable::Columns& table, int column, int row) {
    if (auto value = CsvCell::toFloat(text)) return *value;
    reportCellError(table, column, row, CsvCell::quoted(text) + " is not a number");
    return 0.0f;
}

int CsvManager::cellInt(const CsvTable::Columns& table, int column, int row) {
    // For a missing cell, findCell has already reported "no such cell", so whatever parseInt says
    // about the placeholder is dropped.
    return parseInt(cell(table, column, row), table, column, row);
}

float CsvManager::cellFloat(const CsvTable::Columns& table, int column, int row) {
    return parseFloat(cell(table, column, row), table, column, row);
}

std::vector<int> CsvManager::cellInts(const CsvTable::Columns& table, int column, int row) {
    const std::string* text = findCell(table, column, row);
    std::vector<int> values;
    // Uses findCell rather than cell so that a missing cell gives an empty list instead of one
    // parsed placeholder.
    if (!text || *text == CsvCell::kNoValue) return values;
    for (std::string_view part : CsvCell::split(*text, CsvCell::kPartSeparator))
        values.push_back(parseInt(part, table, column, row));
    return values;
}
