#pragma once

#include <string_view>

// The least a table (or a family of numbered tables, as in CsvRule) must hold for its readers.
struct CsvShape {
    std::string_view table;
    int minRows = 1;
    int rowsPerBlock = 1;  // the data row count must be a multiple of it
    int minColumns = 1;
    std::string_view layout;  // what the rows and columns are, for messages
};
