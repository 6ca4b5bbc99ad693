#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A table text turned into columns of cell strings: table[column][row], data row 0 being line 3.
// Lines end with "\r\n" (a bare "\n" stays inside its line); line 1 is the header, whose cell count
// is the column count; line 2 is skipped; cells are split at "," and never trimmed; cells past the
// header's count are ignored.
class CsvTable final {
public:
    using Columns = std::vector<std::vector<std::string>>;

    // Clears `table`, then fills it from `text`. A data line with fewer cells than the header, or an
    // empty last line (a text ending in a line break), leaves the table empty and returns one line
    // naming `tableName` and the line, e.g. "data error: battle3.csv line 7: 4 cells, the header has 6".
    static std::optional<std::string> read(std::string_view text, std::string_view tableName, Columns& table);
};
