#pragma once

#include <span>

#include "core/CsvRule.h"
#include "core/CsvShape.h"

// The one list of what the game's readers need of the tables: each table's least shape and the form of
// every cell that a reader parses. A new reader adds its cells here, one CsvRule a block.
class CsvSchema final {
public:
    static std::span<const CsvShape> shapes();
    static std::span<const CsvRule> rules();
};
