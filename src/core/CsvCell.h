#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Parsing of the text in one table cell. Cells stay strings in the tables; each reader parses what it
// needs. Surrounding blanks and a leading '+' are accepted, so that a hand-typed cell still reads.
class CsvCell final {
public:
    // A decimal integer in the int range, or none.
    static std::optional<int> toInt(std::string_view text);
    // A finite decimal number, or none.
    static std::optional<float> toFloat(std::string_view text);
    // The parts between separators, empty parts kept ("a||b" has three parts).
    static std::vector<std::string_view> split(std::string_view text, std::string_view separator);
    // The text in double quotes, as messages quote a cell.
    static std::string quoted(std::string_view text);
};
