#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CsvTable.h"
#include "core/SingletonBehaviour.h"
#include "core/StageTable.h"

// Owns every balance table for the whole run. The scene builder puts each table's whole text into the
// *_csv fields; init() turns them into the *_data tables, indexed table[column][row], and then starts
// the rest of start-up. A malformed table, or a cell that does not hold what its reader parses, stops
// start-up with one "data error: ..." line and exit code 1 instead of a crash or a silent zero. The cell
// readers below keep their own guard for a read outside the checked cells.
class CsvManager final : public engine::BehaviourOf<CsvManager, SingletonBehaviour<CsvManager>> {
public:
    static constexpr size_t kBattleTables = StageTable::kTables;
    static constexpr size_t kEnemyTables = StageTable::kTables + 1;  // and the endless battle's

    std::string gk_csv;
    std::string danyao_csv;
    std::string level_csv;
    std::string skill_atk_csv;
    std::string skill_base_csv;
    std::array<std::string, kBattleTables> battle_csv;
    std::array<std::string, kEnemyTables> enemy_csv;
    std::string sign_csv;
    std::string equip_csv;

    CsvTable::Columns gk_data;
    CsvTable::Columns danyao_data;
    CsvTable::Columns level_data;
    CsvTable::Columns skill_atk_data;
    CsvTable::Columns skill_base_data;
    std::array<CsvTable::Columns, kBattleTables> battle_data;
    std::array<CsvTable::Columns, kEnemyTables> enemy_data;
    CsvTable::Columns sign_data;
    CsvTable::Columns equip_data;

    // The file name of every table text, in load order: gk.csv, danyao.csv, level.csv, skill_atk.csv,
    // skill_base.csv, battle0.csv .. battle11.csv, enemy0.csv .. enemy12.csv, sign.csv, equip.csv.
    static std::vector<std::string> resourceNames();
    // The text field that the file `fileName` fills, or null for a name not in resourceNames().
    std::string* resourceText(std::string_view fileName);

    // Empties the battle and enemy slots, then ReadData().
    void init();
    // Loads every table in load order, checks them all against their readers' forms (CsvCheck), then
    // App::init(); stops at the first malformed table or cell.
    void ReadData();
    // Every text read into its table in load order and all checked: the first fault as one
    // "data error: ..." line, or none. Reports nothing and starts nothing.
    std::optional<std::string> readTables();
    // Every text and table of `checked`, whose readTables() passed, in place of these; `checked` gets
    // these. For tables read again while the game runs.
    void takeTables(CsvManager& checked);
    // Every table with its file name, in load order.
    CsvTable::Set tableSet() const;

    // The file name of one of the tables above, "table" for any other.
    std::string tableName(const CsvTable::Columns& table) const;
    // Cell readers: a missing cell or one that does not parse reports a data error (the first of the
    // run only) and reads as "" or 0.
    const std::string& cell(const CsvTable::Columns& table, int column, int row);
    // A whole column; a column past the header's count reports a data error and reads as empty.
    const std::vector<std::string>& column(const CsvTable::Columns& table, int column);
    int cellInt(const CsvTable::Columns& table, int column, int row);
    float cellFloat(const CsvTable::Columns& table, int column, int row);
    // The integers of a cell split at "|"; "x" (no value) gives none.
    std::vector<int> cellInts(const CsvTable::Columns& table, int column, int row);
    // For parts of a compound cell that a reader has split itself; errors name the cell they came from.
    int parseInt(std::string_view text, const CsvTable::Columns& table, int column, int row);
    float parseFloat(std::string_view text, const CsvTable::Columns& table, int column, int row);

    // Logs `line` and quits with exit code 1; only the first call of a run has an effect.
    void reportDataError(const std::string& line);
    bool hasDataError() const { return data_error_reported; }

private:
    // Each text and its table with the file name, in load order; built on demand, since a template
    // copy must not share the original's pointers. Self is CsvManager or const CsvManager.
    template <class Self>
    static auto resourcesOf(Self& self);
    // The cell, or null after reporting it missing.
    const std::string* findCell(const CsvTable::Columns& table, int column, int row);
    void reportCellError(const CsvTable::Columns& table, int column, int row, std::string_view what);

    bool data_error_reported = false;
};
