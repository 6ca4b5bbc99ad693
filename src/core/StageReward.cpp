/*
 * Reads a stage's reward from one row of the gk table; the CsvManager instance must exist before
 * either call.
 */
#include "core/StageReward.h"

#include <string_view>
#include <vector>

#include "core/CsvCell.h"
#include "core/CsvManager.h"

int StageReward::money(int row) {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInt(csv->gk_data, kMoneyColumn, row);
}

std::optional<StageReward> StageReward::item(int row) {
    CsvManager* csv = CsvManager::Instance();
    const std::string& text = csv->cell(csv->gk_data, kItemColumn, row);
    if (text == "x") return std::nullopt;
    const std::vector<std::string_view> parts = CsvCell::split(text, "|");
    if (parts.size() != 3) return std::nullopt;
    // "sk|19|1" becomes attack skill 9 (19 - 10) at level 1. The kind is copied into a string
    // because the parts are only views of the cell's text.
    return StageReward{std::string(parts[0]), csv->parseInt(parts[1], csv->gk_data, kItemColumn, row),
                       csv->parseInt(parts[2], csv->gk_data, kItemColumn, row)};
}
