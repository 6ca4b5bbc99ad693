/*
 * Looks up an owned elixir's name and attribute changes in the loaded table, using its stored row
 * number.
 */
#include "core/DanyaoData.h"

#include "core/CsvManager.h"

namespace {
constexpr int kNameColumn = 0;
constexpr int kFirstAttributeColumn = 1;
}  // namespace

bool DanyaoData::inTable() const {
    const CsvTable::Columns& table = CsvManager::Instance()->danyao_data;
    // The sign is tested before the cast, which would turn -1 into a huge number.
    return danyao_index >= 0 && !table.empty() &&
           static_cast<size_t>(danyao_index) < table[kNameColumn].size();
}

// Attribute 0 is in column 1, after the name.
int DanyaoData::getDanyaoValue(int index) const {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInt(csv->danyao_data, index + kFirstAttributeColumn, danyao_index);
}

std::string DanyaoData::danyao_name() const {
    CsvManager* csv = CsvManager::Instance();
    return csv->cell(csv->danyao_data, kNameColumn, danyao_index);
}
