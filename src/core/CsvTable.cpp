/*
 * Turns a table text into columns in three passes: a check of its bytes, a split into rows of
 * cells, and a copy from rows to columns. The byte check comes first, so the split can rely on a
 * text that is not empty and breaks its lines only with CR LF. Until each row has matched the
 * header's cell count, the cells are just views into the text, so a failure at any point leaves
 * the table empty.
 */
#include "core/CsvTable.h"

#include "core/CsvCell.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kCellSeparator = ",";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kHeaderLines = 2;

std::string lineError(std::string_view tableName, size_t lineNumber, std::string_view what) {
    return "data error: " + std::string(tableName) + " line " + std::to_string(lineNumber) + ": " +
           std::string(what);
}

std::string cellError(std::string_view tableName, size_t lineNumber, size_t cell, std::string_view what) {
    return "data error: " + std::string(tableName) + " line " + std::to_string(lineNumber) + " cell " +
           std::to_string(cell) + ": " + std::string(what);
}

// Continuation bytes have the top bits 10, which is the range 0x80 to 0xBF.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the front of `text` (no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
size_t utf8Length(std::string_view text) {
    // A plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
    const auto at = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Needs at least one byte; byteError calls this only while its position is inside the text.
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // The range allowed for the second byte, which some lead bytes narrow below.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would be an overlong form, so the second byte starts at A0 here. After ED it
        // ends at 9F, because ED A0 80 is already the first surrogate, U+D800.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the text is refused without
    // reading past it.
    if (text.size() < length || at(1) < low || at(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!isContinuation(at(i))) return 0;
    return length;
}

// The first byte-level fault of a table text: anything but UTF-8 text in CR LF lines.
std::optional<std::string> byteError(std::string_view text, std::string_view tableName) {
    if (text.empty()) return lineError(tableName, 1, "empty text: a table needs its header lines");
    // The mark is itself valid UTF-8, so the loop below would let it through and it would become
    // part of the first header cell.
    if (text.starts_with(kByteOrderMark))
        return lineError(tableName, 1, "starts with a byte-order mark: save the text as UTF-8 without BOM");
    size_t line = 1;
    size_t cell = 0;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\0') return cellError(tableName, line, cell, "a NUL byte: binary data, not a table text");
        if (c == '\r' || c == '\n') {
            // A CR LF pair is skipped whole, so an LF met here has no CR before it. The test for
            // the end of the text guards the look at the next byte.
            if (c == '\n' || i + 1 == text.size() || text[i + 1] != '\n')
                return cellError(tableName, line, cell, "a line break other than CR LF");
            ++line;
            cell = 0;
            i += kLineBreak.size();
            continue;
        }
        // A comma byte cannot occur inside a longer UTF-8 sequence, so this counts separators
        // only.
        if (c == kCellSeparator[0]) ++cell;
        const size_t length = utf8Length(text.substr(i));
        if (length == 0) return cellError(tableName, line, cell, "not UTF-8 text");
        i += length;
    }
    return std::nullopt;
}

}  // namespace

// For example, with a header "a,b", a second line and the data lines "1,2" and "3,4", table[0]
// holds "1", "3" and table[1] holds "2", "4".
std::optional<std::string> CsvTable::read(std::string_view text, std::string_view tableName, Columns& table) {
    table.clear();
    if (auto error = byteError(text, tableName)) return error;
    const std::vector<std::string_view> lines = CsvCell::split(text, kLineBreak);
    const size_t columnCount = CsvCell::split(lines.front(), kCellSeparator).size();

    std::vector<std::vector<std::string_view>> rows;
    // A text with no data lines skips the loop and gives the header's columns, each without rows.
    // That is no error here; the least row counts are in CsvSchema::shapes().
    for (size_t i = kHeaderLines; i < lines.size(); ++i) {
        const size_t lineNumber = i + 1;
        // A line break at the end splits off one more, empty line. It is tested before the cell
        // count so that the message names the real cause.
        if (lines[i].empty() && i + 1 == lines.size())
            return lineError(tableName, lineNumber,
                             "empty last line: the text must not end with a line break");
        rows.push_back(CsvCell::split(lines[i], kCellSeparator));
        const size_t cells = rows.back().size();
        if (cells != columnCount)
            return lineError(tableName, lineNumber,
                             std::to_string(cells) + " cells, the header has " + std::to_string(columnCount));
    }

    table.resize(columnCount);
    // row[c] is in range for every row, because the loop above has matched each row's size to
    // columnCount.
    for (size_t c = 0; c < columnCount; ++c) {
        table[c].reserve(rows.size());
        for (const auto& row : rows)
            table[c].emplace_back(row[c]);
    }
    return std::nullopt;
}
