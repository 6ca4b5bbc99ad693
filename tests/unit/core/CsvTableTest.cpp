/*
 * Feeds literal texts to the two CSV parsers and compares exact results. CsvTable::read fills the
 * columns it is given and returns no value on success or an error message on failure, while
 * CsvCell turns the text of one cell into a number. The table cases check the layout, a reload and
 * the refusals. The cell cases check which texts count as numbers and why a float is refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/CsvCell.h"
#include "core/CsvTable.h"

namespace {

using Columns = CsvTable::Columns;

// The outer level of expected is one entry per column, the inner one per data row, so a table with
// only header lines still has its columns, each empty.
struct FormatCase {
    const char* what;
    std::string text;
    Columns expected;
};

TEST(CsvTable, ReadsColumnMajorByTheFormatRules) {
    // The first line fixes the number of columns and data starts at the third line, so the first
    // case gives column 0 the cells 1 and 4. In the Chinese case the full-width comma is a
    // different character from the ASCII one and does not split the cell.
    const FormatCase cases[] = {
        {"column-major", "a,b,c\r\nh,h,h\r\n1,2,3\r\n4,5,6", {{"1", "4"}, {"2", "5"}, {"3", "6"}}},
        {"headers only", "a,b\r\nh,h", {{}, {}}},
        {"one header line", "a,b,c", {{}, {}, {}}},
        {"empty and untrimmed cells", "a,b,c\r\nh,h,h\r\n, x ,\r\n,,", {{"", ""}, {" x ", ""}, {"", ""}}},
        {"a blank data line for a one-column table", "a\r\nh\r\n\r\n7", {{"", "7"}}},
        {"the second header line is not counted", "a,b\r\nh\r\n1,2", {{"1"}, {"2"}}},
        {"Chinese texts", "名,数\r\n名称,数值\r\n小还丹，大还丹,20", {{"小还丹，大还丹"}, {"20"}}},
    };
    for (const FormatCase& c : cases) {
        Columns table;
        EXPECT_EQ(CsvTable::read(c.text, "t.csv", table), std::nullopt) << c.what;
        EXPECT_EQ(table, c.expected) << c.what;
    }
}

TEST(CsvTable, ReloadReplacesTheColumns) {
    Columns table;
    ASSERT_FALSE(CsvTable::read("a,b,c\r\nh\r\n1,2,3", "t.csv", table));
    // The second text has fewer columns than the first: a read that only overwrote or appended
    // would leave columns 1 and 2 of the old table behind.
    ASSERT_FALSE(CsvTable::read("a\r\nh\r\n9", "t.csv", table));
    EXPECT_EQ(table, (Columns{{"9"}}));
}

TEST(CsvTable, MalformedTextNamesTableAndLineAndLeavesNoColumns) {
    // Line numbers in the messages count from 1 and include the header lines, cell numbers count
    // from 0. A lone LF or CR does not end a line, so it is reported as part of the cell it stands
    // in.
    const struct {
        // A std::string can carry the NUL case: its explicit length of 12 keeps the final zero
        // byte, which a conversion from a plain literal would drop.
        std::string text;
        std::string error;
    } cases[] = {
        {"a,b,c,d,e,f\r\nh\r\n1,2,3,4,5,6\r\n1,2,3,4",
         "data error: battle3.csv line 4: 4 cells, the header has 6"},
        {"a,b\r\nh\r\n1,2\r\n",
         "data error: battle3.csv line 4: empty last line: the text must not end with a line break"},
        {"a,b\r\nh\r\n\r\n1,2", "data error: battle3.csv line 3: 1 cells, the header has 2"},
        {"a,b\r\nh\r\n1,2\r\n1,2,3", "data error: battle3.csv line 4: 3 cells, the header has 2"},
        {"", "data error: battle3.csv line 1: empty text: a table needs its header lines"},
        {"a,b\nh\n1,2", "data error: battle3.csv line 1 cell 1: a line break other than CR LF"},
        {"a,b\r\nh\r\n1\n2,3", "data error: battle3.csv line 3 cell 0: a line break other than CR LF"},
        {"a,b\r\nh\r\n1,2\r", "data error: battle3.csv line 3 cell 1: a line break other than CR LF"},
        {"a,b\rh\r\n1,2", "data error: battle3.csv line 1 cell 1: a line break other than CR LF"},
        {"\xEF\xBB\xBF"
         "a,b\r\nh\r\n1,2",
         "data error: battle3.csv line 1: starts with a byte-order mark: save the text as UTF-8 without BOM"},
        {std::string("a,b\r\nh\r\n1,2\0", 12),
         "data error: battle3.csv line 3 cell 1: a NUL byte: binary data, not a table text"},
        {"a,b\r\nh\r\n1,\xFF", "data error: battle3.csv line 3 cell 1: not UTF-8 text"},
        {"a,b\r\nh\r\n\xE5\xB0,2", "data error: battle3.csv line 3 cell 0: not UTF-8 text"},      // cut short
        {"a,b\r\nh\r\n\xC0\xAF,2", "data error: battle3.csv line 3 cell 0: not UTF-8 text"},      // overlong
        {"a,b\r\nh\r\n\xED\xA0\x80,2", "data error: battle3.csv line 3 cell 0: not UTF-8 text"},  // surrogate
    };
    for (const auto& c : cases) {
        // Starts with a column so that the check below proves a failed read empties the table.
        Columns table = {{"old"}};
        EXPECT_EQ(CsvTable::read(c.text, "battle3.csv", table), c.error);
        EXPECT_TRUE(table.empty());
    }
}

TEST(CsvCell, ParsesNumbersAndRejectsTheRest) {
    const struct {
        const char* text;
        // No value means the text is refused for that type. 2147483648 is one more than an int
        // holds but is still a float.
        std::optional<int> integer;
        std::optional<float> number;
    } cases[] = {
        {"42", 42, 42.0f},
        {"-7", -7, -7.0f},
        {" +3 ", 3, 3.0f},
        {"1.5", std::nullopt, 1.5f},
        {"", std::nullopt, std::nullopt},
        {"x", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"2147483648", std::nullopt, 2147483648.0f},
        {"inf", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvCell::toInt(c.text), c.integer) << c.text;
        EXPECT_EQ(CsvCell::toFloat(c.text), c.number) << c.text;
    }
}

TEST(CsvCell, TellsANumberBeyondAFloatFromNoNumber) {
    using Reach = CsvCell::FloatReach;
    // Within also covers texts that are no number at all, such as abc or 1e-50x.
    const struct {
        std::string text;
        Reach reach;
    } cases[] = {
        {"1e-50", Reach::Below},
        {" +1e-50 ", Reach::Below},
        {"-1e-50", Reach::Below},
        {"1e-400", Reach::Below},
        {"0." + std::string(400, '0') + "1", Reach::Below},
        {"1e40", Reach::Above},
        {"-1e400", Reach::Above},
        {"1" + std::string(400, '0'), Reach::Above},
        {"1e-40", Reach::Within},  // a float's smallest magnitudes still read
        {"3e38", Reach::Within},
        {"0", Reach::Within},
        {"1e-50x", Reach::Within},
        {"abc", Reach::Within},
        {"", Reach::Within},
    };
    for (const auto& c : cases) {
        // Some texts are over 400 characters long, so only their start goes into a failure
        // message.
        EXPECT_EQ(CsvCell::floatReach(c.text), c.reach) << c.text.substr(0, 20);
        // Nothing is asked of toFloat for Within, since that covers both readable numbers and
        // plain text.
        if (c.reach != Reach::Within) {
            EXPECT_FALSE(CsvCell::toFloat(c.text)) << c.text.substr(0, 20);
        }
    }
}

}  // namespace
