/*
 * Parses an equipment reward cell into its two integers, all or nothing.
 */
#include "core/SignTable.h"

#include <vector>

#include "core/CsvCell.h"

std::optional<SignTable::Equip> SignTable::equip(std::string_view value) {
    const std::vector<std::string_view> parts = CsvCell::split(value, CsvCell::kPartSeparator);
    // "3|2" gives index 3 and 2 stars; "3" and "3|2|1" stop here.
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> index = CsvCell::toInt(parts[0]);
    const std::optional<int> stars = CsvCell::toInt(parts[1]);
    if (!index || !stars) return std::nullopt;
    return Equip{*index, *stars};
}
