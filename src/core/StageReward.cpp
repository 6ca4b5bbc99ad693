/*
 * Reads a stage's coins and its optional item from one row of the gk table, through the CsvManager
 * instance, which must exist by then.
 */
#include "core/StageReward.h"

#include <string_view>
#include <vector>

#include "core/CsvCell.h"
#include "core/CsvManager.h"

int StageReward::money(int row) {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInt(csv->gk_data, GkTable::kMoneyColumn, row);
}

std::optional<StageReward> StageReward::item(int row) {
    CsvManager* csv = CsvManager::Instance();
    constexpr int kColumn = GkTable::kRewardColumn;
    const std::string& text = csv->cell(csv->gk_data, kColumn, row);
    if (text == CsvCell::kNoValue) return std::nullopt;
    const std::vector<std::string_view> parts = CsvCell::split(text, CsvCell::kPartSeparator);
    // Has to come before parts[1] and parts[2] are read. The kind is stored as it stands; for an
    // unknown one isEquip and isSkill are both false.
    if (parts.size() != GkTable::kRewardParts) return std::nullopt;
    return StageReward{std::string(parts[0]), csv->parseInt(parts[1], csv->gk_data, kColumn, row),
                       csv->parseInt(parts[2], csv->gk_data, kColumn, row)};
}
