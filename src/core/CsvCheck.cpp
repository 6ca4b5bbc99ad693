/*
 * Checks loaded tables against shapes and cell rules and returns the first fault as one line of
 * text that names the table and the line. check makes two passes over the set: shapeFault for the
 * size of each table, then ruleFault for the cells. Both take the row count from rowCount and find
 * the tables that a shape or rule applies to through names. Nothing is kept between calls.
 */
#include "core/CsvCheck.h"

#include <algorithm>

#include "core/CsvSchema.h"

namespace {

int lineOfRow(int row) {
    return CsvTable::lineOfRow(row);
}

std::string at(std::string_view table, int line) {
    return "data error: " + std::string(table) + " line " + std::to_string(line);
}

std::string inField(std::string_view field) {
    return " (" + std::string(field) + ")";
}

std::optional<std::string> shapeFault(const CsvTable::Named& named, const CsvShape& shape) {
    const CsvTable::Columns& table = *named.table;
    const int rows = CsvCheck::rowCount(table);
    const int columns = static_cast<int>(table.size());
    const std::string layout = inField(shape.layout);
    if (columns < shape.minColumns)
        return at(named.name, 1) + ": " + std::to_string(columns) + " columns, the table needs at least " +
               std::to_string(shape.minColumns) + layout;
    if (rows < shape.minRows)
        return at(named.name, lineOfRow(rows)) + ": missing: " + std::to_string(rows) +
               " data rows, the table needs at least " + std::to_string(shape.minRows) + layout;
    // Reached only with enough rows, this catches a block cut short: 10 rows in blocks of 4 leave
    // 2 over. rowsPerBlock must not be 0.
    if (rows % shape.rowsPerBlock != 0)
        return at(named.name, lineOfRow(rows)) + ": missing: " + std::to_string(rows) +
               " data rows, the table needs a multiple of " + std::to_string(shape.rowsPerBlock) + layout;
    return std::nullopt;
}

// Turns the open ends of a span into an index: for a count of 7, kToLast gives 6 and kToBeforeLast
// gives 5. For a count of 0 both are negative, so the loops in ruleFault do not run.
int lastOf(CsvRule::Span span, int count) {
    if (span.last == CsvRule::kToLast) return count - 1;
    if (span.last == CsvRule::kToBeforeLast) return count - 2;
    return span.last;
}

std::optional<std::string> ruleFault(const CsvTable::Named& named, const CsvRule& rule,
                                     const CsvTable::Set& tables) {
    const CsvTable::Columns& table = *named.table;
    const int columns = static_cast<int>(table.size());
    const int rows = CsvCheck::rowCount(table);
    const int lastColumn = lastOf(rule.columns, columns);
    const int lastRow = lastOf(rule.rows, rows);
    // This test and the next keep the indexing below in bounds when a rule names a fixed column or
    // row that the table does not have.
    if (lastColumn >= columns)
        return at(named.name, 1) + ": no column " + std::to_string(lastColumn) + inField(rule.field) +
               ", the header has " + std::to_string(columns) + " columns";
    if (lastRow >= rows)
        return at(named.name, lineOfRow(rows)) + ": missing: no data row " + std::to_string(lastRow) +
               inField(rule.field) + ", the table has " + std::to_string(rows);
    // Goes down one column before the next, so the fault returned is the one furthest left, not
    // the one on the earliest line. The cell above is passed even when it lies outside the rule's
    // own rows; row 0 gets an empty text.
    for (int c = rule.columns.first; c <= lastColumn; ++c)
        for (int r = rule.rows.first; r <= lastRow; ++r)
            if (auto fault =
                    rule.form.fault(table[c][r], tables, r > 0 ? table[c][r - 1] : std::string_view{}))
                return at(named.name, lineOfRow(r)) + " column " + std::to_string(c) + inField(rule.field) +
                       ": " + *fault;
    return std::nullopt;
}

}  // namespace

// The form for the game's own schema; the other overload takes the shapes and rules as arguments,
// so a check can run against different ones.
std::optional<std::string> CsvCheck::check(const CsvTable::Set& tables) {
    return check(tables, CsvSchema::shapes(), CsvSchema::rules());
}

std::optional<std::string> CsvCheck::check(const CsvTable::Set& tables, std::span<const CsvShape> shapes,
                                           std::span<const CsvRule> rules) {
    // Shapes first, so that a reference never blames its cell for a table that is too small.
    for (const CsvTable::Named& named : tables) {
        // An entry may carry a name without a table; both passes leave it out, as the functions
        // they call dereference the pointer.
        if (!named.table) continue;
        for (const CsvShape& shape : shapes)
            if (names(shape.table, named.name))
                if (auto fault = shapeFault(named, shape)) return fault;
    }
    // A separate loop, not a second step in the one above: a rule on one table can refer to a
    // later one, whose shape must have been checked by then.
    for (const CsvTable::Named& named : tables) {
        if (!named.table) continue;
        for (const CsvRule& rule : rules)
            if (names(rule.table, named.name))
                if (auto fault = ruleFault(named, rule, tables)) return fault;
    }
    return std::nullopt;
}

bool CsvCheck::names(std::string_view pattern, std::string_view name) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == name;
    const std::string_view prefix = pattern.substr(0, star);
    const std::string_view suffix = pattern.substr(star + 1);
    // The star stands for at least one digit, so "battle*.csv" does not name "battle.csv" (10
    // characters against 6 + 4). This also keeps prefix and suffix from overlapping and the length
    // below from wrapping round.
    if (name.size() <= prefix.size() + suffix.size()) return false;
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return false;
    // For "battle12.csv" this is "12"; a name such as "battle_old.csv" fails the digit test.
    const std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes an exact name, not a pattern. Null means either no such entry or an entry without a table,
// and rowCount by name gives 0 for both.
const CsvTable::Columns* CsvCheck::find(const CsvTable::Set& tables, std::string_view name) {
    for (const CsvTable::Named& named : tables)
        if (named.name == name) return named.table;
    return nullptr;
}

int CsvCheck::rowCount(const CsvTable::Columns& table) {
    if (table.empty()) return 0;
    // Taking the shortest column means that a row below this count exists in every column, which
    // ruleFault relies on when it indexes cells.
    size_t rows = table.front().size();
    for (const auto& column : table)  // equal from CsvTable::read; the shortest for tables built otherwise
        rows = std::min(rows, column.size());
    return static_cast<int>(rows);
}

int CsvCheck::rowCount(const CsvTable::Set& tables, std::string_view name) {
    const CsvTable::Columns* table = find(tables, name);
    return table ? rowCount(*table) : 0;
}
