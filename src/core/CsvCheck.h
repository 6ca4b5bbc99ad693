#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/CsvRule.h"
#include "core/CsvShape.h"
#include "core/CsvTable.h"

// The load-time check of the tables against their schema, so that every reader can trust its cells.
// A pure function of the tables: it needs no scene.
class CsvCheck final {
public:
    // The first fault of `tables` against the game's schema (CsvSchema), as one line such as
    // "data error: gk.csv line 5 column 5 (reward): ...", or none. The shapes of all tables are checked
    // before any cell, tables in the order of `tables`; a rule for a table not in `tables` is skipped, a
    // reference into a table not in `tables` is a fault.
    static std::optional<std::string> check(const CsvTable::Set& tables);
    static std::optional<std::string> check(const CsvTable::Set& tables, std::span<const CsvShape> shapes,
                                            std::span<const CsvRule> rules);

    // Whether `pattern` ("gk.csv", or "battle*.csv" for battle0.csv, battle1.csv, ...) names `name`.
    static bool names(std::string_view pattern, std::string_view name);
    // The table called `name` in `tables`, or null.
    static const CsvTable::Columns* find(const CsvTable::Set& tables, std::string_view name);
    // The data row count of a table: the length of its columns (of the shortest, should they differ).
    static int rowCount(const CsvTable::Columns& table);
    // The data row count of the table called `name` in `tables`; 0 when it is not there.
    static int rowCount(const CsvTable::Set& tables, std::string_view name);
};
