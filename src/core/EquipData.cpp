/*
 * Reads the item's name from the table row of its kind and level.
 */
#include "core/EquipData.h"

#include "core/CsvManager.h"

std::string EquipData::equip_name() const {
    constexpr int kNameColumn = 0;
    CsvManager* csv = CsvManager::Instance();
    return csv->cell(csv->equip_data, kNameColumn, tableRow());
}
