/*
 * Finds an item's name through its kind and level together.
 */
#include "core/EquipData.h"

#include "core/CsvManager.h"

std::string EquipData::equip_name() const {
    CsvManager* csv = CsvManager::Instance();
    return csv->cell(csv->equip_data, EquipTable::kNameColumn, tableRow());
}
