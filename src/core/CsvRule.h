#pragma once

#include <string_view>

#include "core/CsvCellForm.h"

// One entry of the tables' schema: the form that every cell of a block of one table (or of a family
// of numbered tables) must hold for the reader that parses it.
struct CsvRule {
    static constexpr int kToLast = -1;
    static constexpr int kToBeforeLast = -2;

    // An inclusive range of columns or rows; `last` kToLast: to the table's last, kToBeforeLast: to the
    // one before it.
    struct Span {
        int first = 0;
        int last = kToLast;
    };
    static constexpr Span kEvery{0, kToLast};

    std::string_view table;  // a file name, or a family such as "battle*.csv" ('*' stands for the number)
    std::string_view field;  // what the cells hold, for messages
    Span columns;
    Span rows;
    CsvCellForm form;
};
