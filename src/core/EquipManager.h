#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EquipData.h"

// The equipment items owned, in the order received (only ever appended); stored whole as
// {"equip_list":[{"equip_index":3,"equip_level":1,"in_equip_state":0}]}; an item not yet seen in the
// loadout adds "is_new":1, and a record without it (every save from before) reads as seen.
class EquipManager final {
public:
    std::vector<std::shared_ptr<EquipData>> equip_list;

    void init() { equip_list.clear(); }

    std::string toJson() const;
    // None when `text` is not the stored form.
    static std::shared_ptr<EquipManager> fromJson(std::string_view text);
};
