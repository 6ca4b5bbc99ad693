/*
 * Turns an item, or a bare set of attribute values, into the texts, star marks and picture that
 * several screens share. It holds no state: callers pass in their own labels and star objects, and
 * missing ones are skipped.
 */
#include "screens/EquipLines.h"

#include "core/App.h"
#include "core/ResManager.h"
#include "engine/ui/Text.h"

std::string EquipLines::nameLine(const EquipData& item) {
    // Levels count from 0, so equip_level 2 reads as 3 stars.
    return item.equip_name() + " " + std::to_string(item.equip_level + 1) + "星";
}

void EquipLines::fill(const EquipData& item, const Lines& lines) {
    std::array<int, kAttributes> values{};
    for (int a = 0; a < kAttributes; ++a)
        values[static_cast<size_t>(a)] = App::getEquipValue(item, a);
    fillValues(values, lines);
}

void EquipLines::fillValues(const std::array<int, kAttributes>& values, const Lines& lines) {
    for (const auto& line : lines)
        if (line) line->gameObject().setActive(false);
    size_t next = 0;
    for (size_t a = 0; a < values.size(); ++a) {
        if (values[a] <= 0) continue;
        if (const auto& line = lines[next++]) {
            line->text = App::str_value[a] + ": " + std::to_string(values[a]);
            line->gameObject().setActive(true);
        }
    }
}

void EquipLines::showStars(const Stars& stars, int level) {
    // Level 2 shows stars 0, 1 and 2; level -1 shows none.
    for (size_t k = 0; k < stars.size(); ++k)
        if (stars[k]) stars[k]->setActive(static_cast<int>(k) <= level);
}

engine::SpritePtr EquipLines::smallPicture(const EquipData& item) {
    const ResManager* res = ResManager::Instance();
    if (!res || item.equip_index < 0 || static_cast<size_t>(item.equip_index) >= res->res_equip_small.size())
        return nullptr;
    return res->res_equip_small[static_cast<size_t>(item.equip_index)];
}
