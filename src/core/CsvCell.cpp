/*
 * Turns the text of one cell into numbers or parts, with bad input giving none instead of an
 * exception. Both number readers strip blanks and one plus sign, then demand that from_chars use
 * up everything left. The views from split point into the caller's text and live only as long as
 * it does.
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
    // A lone "+" keeps its sign, so that from_chars refuses it.
    if (t.size() > 1 && t[0] == '+' && t[1] != '-' && t[1] != '+') t.remove_prefix(1);
    return t;
}

}  // namespace

std::optional<int> CsvCell::toInt(std::string_view text) {
    const std::string_view t = numberPart(text);
    int value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The end test refuses trailing text: "12a" yields 12 but stops at the 'a'.
    if (t.empty() || error != std::errc{} || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<float> CsvCell::toFloat(std::string_view text) {
    const std::string_view t = numberPart(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc{} || end != t.data() + t.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan", which no range check should have to handle.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string_view> CsvCell::split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, begin)) {
        parts.push_back(text.substr(begin, at - begin));
        // The separator must not be empty, or begin would never advance.
        begin = at + separator.size();
    }
    // Text without a separator comes back as one part, and so does an empty text.
    parts.push_back(text.substr(begin));
    return parts;
}

std::string CsvCell::quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.append(1, '"').append(text).append(1, '"');
    return out;
}
