#pragma once

#include <span>
#include <string_view>

#include "core/CsvRule.h"
#include "core/CsvShape.h"

// The elixir table's layout: one row per elixir kind; column 0 its name, then the permanent change of
// each of the five attributes (negative allowed).
class DanyaoTable {
public:
    static constexpr std::string_view kFile = "danyao.csv";
    static constexpr int kNameColumn = 0;
    static constexpr int kFirstAttributeColumn = 1;  // attribute i in column i + 1
    static constexpr int kAttributes = 5;
    static constexpr int kColumns = kFirstAttributeColumn + kAttributes;

    static constexpr CsvShape kShape{kFile, 1, 1, kColumns, "one row per elixir, its name and 5 attributes"};
    static std::span<const CsvRule> rules();
};
