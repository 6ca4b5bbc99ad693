#pragma once

#include <span>

#include "core/CsvRule.h"
#include "core/CsvShape.h"

// The one list of the tables the game reads: each table's least shape and the form of every cell that a
// reader parses, as each table's own header (GkTable, LevelTable, ...) declares them. A new table adds its
// header here.
class CsvSchema final {
public:
    static std::span<const CsvShape> shapes();
    static std::span<const CsvRule> rules();
};
