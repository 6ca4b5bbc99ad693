#pragma once

#include <string>

#include "core/EquipTable.h"

// One equipment item (a martial art) owned. Items are only ever appended to the list, so a loadout
// slot may refer to one by its position for ever.
class EquipData final {
public:
    int equip_index = 0;     // item kind
    int equip_level = 0;     // 0..3, shown as 1 to 4 stars
    int in_equip_state = 0;  // 1 while placed in a loadout slot
    int is_new = 1;          // 1 until the loadout's list has shown it: items arrive new

    // The equipment table's row for this kind at this level.
    int tableRow() const { return EquipTable::row(equip_index, equip_level); }
    std::string equip_name() const;

    static constexpr int kLevels = EquipTable::kStars;
};
