/*
 * Reads an owned elixir's name and attribute changes from the loaded table, using its index as the
 * row.
 */
#include "core/DanyaoData.h"

#include "core/CsvManager.h"
#include "core/DanyaoTable.h"

bool DanyaoData::inTable() const {
    const CsvTable::Columns& table = CsvManager::Instance()->danyao_data;
    // The table must be known to have columns before the name column's length can serve as the row
    // count.
    return danyao_index >= 0 && !table.empty() &&
           static_cast<size_t>(danyao_index) < table[DanyaoTable::kNameColumn].size();
}

int DanyaoData::getDanyaoValue(int index) const {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInt(csv->danyao_data, index + DanyaoTable::kFirstAttributeColumn, danyao_index);
}

std::string DanyaoData::danyao_name() const {
    CsvManager* csv = CsvManager::Instance();
    return csv->cell(csv->danyao_data, DanyaoTable::kNameColumn, danyao_index);
}
