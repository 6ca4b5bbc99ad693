#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A table text turned into columns of cell strings: table[column][row], data row 0 being line 3.
// Lines end with "\r\n"; line 1 is the header, whose cell count is the column count; line 2 is skipped;
// cells are split at "," and never trimmed.
class CsvTable final {
public:
    using Columns = std::vector<std::vector<std::string>>;

    // A loaded table with its file name, as the load-time check takes them.
    struct Named {
        std::string name;
        const Columns* table = nullptr;
    };
    using Set = std::vector<Named>;

    // Clears `table`, then fills it from `text`. A text that is not a table leaves the table empty and
    // returns one line naming `tableName` and the line (and the cell, counted from 0, where one is at
    // fault), e.g. "data error: battle3.csv line 7: 4 cells, the header has 6". Not a table: an empty
    // text; a byte-order mark, a NUL byte or invalid UTF-8; a line break other than CR LF; a data line
    // with fewer or more cells than the header; an empty last line (a text ending in a line break).
    static std::optional<std::string> read(std::string_view text, std::string_view tableName, Columns& table);
};
