#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

// Reading the stored texts of the inventory holders: {"<list>":[{<int fields>},...]}. Anything else
// is unreadable, so that the caller can keep the text aside instead of losing what the player had.
class InventoryJson final {
public:
    // The array member `listName` of `text`, or none when the text is not JSON, not an object, or lacks
    // the member as an array.
    static std::optional<engine::Json> list(std::string_view text, std::string_view listName);
    // The member `name` of `record` as an int, or none when `record` is not an object or the member is
    // missing, not an integer, or outside the int range.
    static std::optional<int> intField(const engine::Json& record, std::string_view name);
};
