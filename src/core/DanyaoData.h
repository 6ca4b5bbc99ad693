#pragma once

#include <string>

// One elixir owned and not yet eaten.
class DanyaoData final {
public:
    int danyao_index = 0;  // row of the elixir table

    // Whether its kind is a row of the elixir table; the readers below need one.
    bool inTable() const;
    // The permanent change of attribute `index` (0..4) when eaten, from the elixir table.
    int getDanyaoValue(int index) const;
    std::string danyao_name() const;
};
