/*
 * Turns the owned items into their stored text and back. Both directions share the key names
 * below, so changing one makes texts already stored unreadable or, for the new mark, loses it.
 * List order is kept both ways, since loadout slots refer to items by position.
 */
#include "core/EquipManager.h"

#include "core/InventoryJson.h"

namespace {
constexpr const char* kList = "equip_list";
constexpr const char* kIndex = "equip_index";
constexpr const char* kLevel = "equip_level";
constexpr const char* kInEquip = "in_equip_state";
constexpr const char* kNew = "is_new";
}  // namespace

std::string EquipManager::toJson() const {
    engine::Json list = engine::Json::array();
    for (const auto& e : equip_list) {
        engine::Json record = {
            {kIndex, e->equip_index}, {kLevel, e->equip_level}, {kInEquip, e->in_equip_state}};
        if (e->is_new != 0) record[kNew] = 1;  // seen items keep the older form
        list.push_back(std::move(record));
    }
    return engine::Json{{kList, std::move(list)}}.dump();
}

std::shared_ptr<EquipManager> EquipManager::fromJson(std::string_view text) {
    const auto list = InventoryJson::list(text, kList);
    if (!list) return nullptr;
    auto holder = std::make_shared<EquipManager>();
    for (const engine::Json& record : *list) {
        const auto index = InventoryJson::intField(record, kIndex);
        const auto level = InventoryJson::intField(record, kLevel);
        const auto inEquip = InventoryJson::intField(record, kInEquip);
        // One bad record rejects the whole text: skipping it would shift the positions of the
        // items after it.
        if (!index || !level || !inEquip) return nullptr;
        // A missing or unreadable mark counts as seen; any nonzero value is stored as 1.
        const bool isNew = InventoryJson::intField(record, kNew).value_or(0) != 0;
        holder->equip_list.push_back(
            std::make_shared<EquipData>(EquipData{*index, *level, *inEquip, isNew ? 1 : 0}));
    }
    return holder;
}
