/*
 * Turns the text of one table cell into numbers or parts, without exceptions: text that does not
 * parse gives an empty optional. The number readers first pass the text through the same trimming
 * and sign handling, then demand that std::from_chars consumes all that is left. floatReach
 * explains a failed toFloat, by telling a number outside the float range from text that is no
 * number.
 */
#include "core/CsvCell.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// from_chars takes no '+'; a second sign after it ("+-1") must still fail.
std::string_view numberPart(std::string_view text) {
    std::string_view t = trimmed(text);
    if (t.size() > 1 && t[0] == '+' && t[1] != '-' && t[1] != '+') t.remove_prefix(1);
    return t;
}

}  // namespace

std::optional<int> CsvCell::toInt(std::string_view text) {
    const std::string_view t = numberPart(text);
    int value = 0;
    // from_chars stops at the first character it cannot use and still reports success, so "12a"
    // and "12.0" are refused only by the comparison of end with the end of the text.
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc{} || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<float> CsvCell::toFloat(std::string_view text) {
    const std::string_view t = numberPart(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc{} || end != t.data() + t.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan" as floats, and those would slip through here
    // otherwise.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

CsvCell::FloatReach CsvCell::floatReach(std::string_view text) {
    const std::string_view t = numberPart(text);
    const char* const last = t.data() + t.size();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(t.data(), last, value);
    // The out-of-range error covers both too large and too small, and leaves value unset, so the
    // side has to be found separately below.
    if (error != std::errc::result_out_of_range || end != last) return FloatReach::Within;
    // A double reaches further: 1e39 parses and is Above, 1e-50 parses and is Below.
    double wide = 0.0;
    if (std::from_chars(t.data(), last, wide).ec == std::errc{})
        return std::fabs(wide) < 1.0 ? FloatReach::Below : FloatReach::Above;
    // Beyond a double as well: the exponent's sign tells the side, or without one the integer part.
    const size_t exponent = t.find_first_of("eE");
    // For example, 1e-400 is Below and 1e400 is Above.
    if (exponent != std::string_view::npos)
        return t.substr(exponent + 1).starts_with('-') ? FloatReach::Below : FloatReach::Above;
    // Skips the sign and leading zeros: "0.00...01" stops at the point and is Below, a long run of
    // digits such as "1000..." stops at the 1 and is Above.
    const size_t digit = t.find_first_not_of("-0");
    return digit == std::string_view::npos || t[digit] == '.' ? FloatReach::Below : FloatReach::Above;
}

// The parts are views into text, which must outlive them. The separator must not be empty, since
// the search moves on by its length. A text without a separator, even an empty one, gives one
// part.
std::vector<std::string_view> CsvCell::split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, begin)) {
        parts.push_back(text.substr(begin, at - begin));
        begin = at + separator.size();
    }
    parts.push_back(text.substr(begin));
    return parts;
}

std::string CsvCell::quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.append(1, '"').append(text).append(1, '"');
    return out;
}
