/*
 * Keeps the owned elixirs as shared records and converts the list to its stored JSON text and
 * back, with InventoryJson doing the checked reading.
 */
#include "core/DanyaoManager.h"

#include <algorithm>

#include "core/InventoryJson.h"

namespace {
constexpr const char* kList = "danyao_list";
constexpr const char* kIndex = "danyao_index";
}  // namespace

// Compares addresses, so of two elixirs with the same danyao_index only the one passed in goes,
// and a null pointer or an equal copy matches no owned record.
bool DanyaoManager::remove(const DanyaoData* record) {
    const auto found = std::find_if(danyao_list.begin(), danyao_list.end(),
                                    [record](const auto& d) { return d.get() == record; });
    if (found == danyao_list.end()) return false;
    danyao_list.erase(found);
    return true;
}

std::string DanyaoManager::toJson() const {
    engine::Json list = engine::Json::array();
    for (const auto& d : danyao_list)
        list.push_back({{kIndex, d->danyao_index}});
    return engine::Json{{kList, std::move(list)}}.dump();
}

std::shared_ptr<DanyaoManager> DanyaoManager::fromJson(std::string_view text) {
    const auto list = InventoryJson::list(text, kList);
    if (!list) return nullptr;
    auto holder = std::make_shared<DanyaoManager>();
    for (const engine::Json& record : *list) {
        const auto index = InventoryJson::intField(record, kIndex);
        // One bad record makes the whole text unreadable, so no elixir is dropped silently.
        if (!index) return nullptr;
        holder->danyao_list.push_back(std::make_shared<DanyaoData>(DanyaoData{*index}));
    }
    return holder;
}
