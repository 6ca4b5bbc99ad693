#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Parsing of the text in one table cell. Cells stay strings in the tables; each reader parses what it
// needs. Surrounding blanks and a leading '+' are accepted, so that a hand-typed cell still reads.
class CsvCell final {
public:
    static constexpr std::string_view kNoValue = "x";        // a cell that holds nothing
    static constexpr std::string_view kPartSeparator = "|";  // between the parts of a compound cell

    // A decimal integer in the int range, or none.
    static std::optional<int> toInt(std::string_view text);
    // A finite decimal number, or none.
    static std::optional<float> toFloat(std::string_view text);
    // Where a decimal number lies against the magnitudes a float holds: Above its largest, Below its
    // least (not 0, yet it would read as 0). Within for every other text, a number or not.
    enum class FloatReach { Within, Above, Below };
    static FloatReach floatReach(std::string_view text);
    // The parts between separators, empty parts kept ("a||b" has three parts).
    static std::vector<std::string_view> split(std::string_view text, std::string_view separator);
    // The text in double quotes, as messages quote a cell.
    static std::string quoted(std::string_view text);
};
