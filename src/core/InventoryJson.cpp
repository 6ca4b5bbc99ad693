/*
 * Parses stored inventory texts and checks each step, reporting anything unexpected as an empty
 * optional.
 */
#include "core/InventoryJson.h"

#include <cstdint>
#include <limits>

std::optional<engine::Json> InventoryJson::list(std::string_view text, std::string_view listName) {
    // The false turns off exceptions: a malformed text gives a discarded value instead.
    engine::Json holder = engine::Json::parse(text, nullptr, false);
    if (holder.is_discarded() || !holder.is_object()) return std::nullopt;
    const auto member = holder.find(listName);
    if (member == holder.end() || !member->is_array()) return std::nullopt;
    return std::move(*member);
}

std::optional<int> InventoryJson::intField(const engine::Json& record, std::string_view name) {
    if (!record.is_object()) return std::nullopt;
    const auto member = record.find(name);
    if (member == record.end() || !member->is_number_integer()) return std::nullopt;
    // The parser stores numbers without a minus sign as unsigned. Comparing them as uint64_t
    // refuses 3000000000, for example, before the cast to int could change it.
    if (member->is_number_unsigned()) {
        const auto value = member->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    const auto value = member->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}
