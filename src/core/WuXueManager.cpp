/*
 * Builds the loadout slots afresh or from JSON, and writes them back. A slot has no number of its
 * own: its place in wuxue_list identifies it, so both directions keep the order.
 */
#include "core/WuXueManager.h"

#include "core/InventoryJson.h"

namespace {
// Shared by toJson and fromJson; changing a name makes progress already stored under the old one
// unreadable.
constexpr const char* kList = "wuxue_list";
constexpr const char* kIndex = "wx_index";
constexpr const char* kLock = "wx_lock";
}  // namespace

void WuXueManager::init() {
    // Lets init run again on a filled holder and still leave exactly kSlots entries.
    wuxue_list.clear();
    for (int slot = 0; slot < kSlots; ++slot)
        wuxue_list.push_back(std::make_shared<WuXueData>(freshSlot(slot)));
}

std::string WuXueManager::toJson() const {
    engine::Json list = engine::Json::array();
    for (const auto& w : wuxue_list)
        list.push_back({{kIndex, w->wx_index}, {kLock, w->wx_lock}});
    return engine::Json{{kList, std::move(list)}}.dump();
}

std::shared_ptr<WuXueManager> WuXueManager::fromJson(std::string_view text) {
    const auto list = InventoryJson::list(text, kList);
    if (!list) return nullptr;
    auto holder = std::make_shared<WuXueManager>();
    for (const engine::Json& record : *list) {
        const auto index = InventoryJson::intField(record, kIndex);
        const auto lock = InventoryJson::intField(record, kLock);
        // One bad record rejects the whole text, since skipping it would move the later slots down
        // one place.
        if (!index || !lock) return nullptr;
        holder->wuxue_list.push_back(std::make_shared<WuXueData>(WuXueData{*index, *lock}));
    }
    return holder;
}
