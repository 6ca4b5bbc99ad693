#include "core/CsvTable.h"

#include "core/CsvCell.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kCellSeparator = ",";
constexpr size_t kHeaderLines = 2;

std::string lineError(std::string_view tableName, size_t lineNumber, std::string_view what) {
    return "data error: " + std::string(tableName) + " line " + std::to_string(lineNumber) + ": " +
           std::string(what);
}

}  // namespace

std::optional<std::string> CsvTable::read(std::string_view text, std::string_view tableName, Columns& table) {
    table.clear();
    const std::vector<std::string_view> lines = CsvCell::split(text, kLineBreak);
    const size_t columnCount = CsvCell::split(lines.front(), kCellSeparator).size();

    std::vector<std::vector<std::string_view>> rows;
    for (size_t i = kHeaderLines; i < lines.size(); ++i) {
        const size_t lineNumber = i + 1;
        if (lines[i].empty() && i + 1 == lines.size())
            return lineError(tableName, lineNumber,
                             "empty last line: the text must not end with a line break");
        rows.push_back(CsvCell::split(lines[i], kCellSeparator));
        const size_t cells = rows.back().size();
        if (cells < columnCount)
            return lineError(tableName, lineNumber,
                             std::to_string(cells) + " cells, the header has " + std::to_string(columnCount));
    }

    table.resize(columnCount);
    for (size_t c = 0; c < columnCount; ++c) {
        table[c].reserve(rows.size());
        for (const auto& row : rows)
            table[c].emplace_back(row[c]);
    }
    return std::nullopt;
}
