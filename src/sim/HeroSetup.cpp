/*
 * Reads the hero's starting gear from flag text and later enters it into the game's state. The
 * parsers check only what the text itself can show and hand over a list only when all of it is
 * good, so a refused text leaves the caller's list as it was. What depends on the tables is
 * checked while applying, where a miss throws. Items, elixirs and the skill level all go through
 * App, so it must be set up first.
 */
#include "sim/HeroSetup.h"

#include <memory>
#include <stdexcept>

#include "app/FlagReader.h"
#include "core/App.h"
#include "core/DanyaoData.h"
#include "core/EquipData.h"
#include "core/EquipManager.h"
#include "core/SavedKey.h"
#include "core/SavedValueRange.h"
#include "core/WuXueData.h"
#include "core/WuXueManager.h"

namespace sim {

namespace {

constexpr int kAttributes = 5;
// The highest star count as typed; the saved level is one lower.
constexpr int kMaxStars = EquipData::kLevels;

// The parts of `text` between commas; an empty text has none.
std::vector<std::string_view> partsOf(std::string_view text) {
    // Empty parts are kept, not skipped: "5:2," gives "5:2" and "", and parseLoadout then refuses
    // the second because it has no colon.
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        parts.push_back(
            text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) return parts;
        from = comma + 1;
    }
}

}  // namespace

bool HeroSetup::parseLoadout(std::string_view text, std::vector<Item>& out, std::string& wants) {
    wants = "ITEM:STARS,... with at most four items and stars 1..4";
    std::vector<Item> items;
    for (const std::string_view part : partsOf(text)) {
        const size_t colon = part.find(':');
        if (colon == std::string_view::npos) return false;
        Item item;
        // Whether the equip table holds the item is left to equip().
        if (!app::FlagReader::number(part.substr(0, colon), item.index) || item.index < 0) return false;
        if (!app::FlagReader::number(part.substr(colon + 1), item.stars)) return false;
        if (item.stars < 1 || item.stars > kMaxStars) return false;
        items.push_back(item);
    }
    // An empty text has no parts, so it ends here as well.
    if (items.empty() || items.size() > static_cast<size_t>(WuXueManager::kSlots)) return false;
    out = std::move(items);
    return true;
}

bool HeroSetup::parseElixirs(std::string_view text, std::vector<int>& out, std::string& wants) {
    wants = "elixir kinds K,K,...";
    std::vector<int> kinds;
    for (const std::string_view part : partsOf(text)) {
        int kind = 0;
        if (!app::FlagReader::number(part, kind) || kind < 0) return false;
        kinds.push_back(kind);
    }
    if (kinds.empty()) return false;
    out = std::move(kinds);
    return true;
}

void HeroSetup::apply() const {
    equip();
    eat();
    setSkill9();
}

void HeroSetup::equip() const {
    App& app = *App::Instance();
    auto& items = app.equipManager->equip_list;
    auto& slots = app.wuXueManager->wuxue_list;
    // Not reset between items: every slot before it is already taken.
    size_t slot = 0;
    for (const Item& wanted : loadout) {
        // Stars count from 1 but the record's level from 0, so an item typed with 3 stars is
        // stored with 2.
        const EquipData record{wanted.index, wanted.stars - 1, 1};
        if (!App::isEquipKnown(record))
            throw std::runtime_error("item " + std::to_string(wanted.index) + " at " +
                                     std::to_string(wanted.stars) + " stars is not in the equip table");
        // A negative wx_index marks a slot without an item; filled ones are passed over and keep
        // theirs.
        while (slot < slots.size() && slots[slot]->wx_index >= 0)
            ++slot;
        if (slot == slots.size())
            throw std::runtime_error("no free loadout slot for item " + std::to_string(wanted.index));
        items.push_back(std::make_shared<EquipData>(record));
        // The slot refers to the item's place in equip_list, not to its number in the equip table,
        // so the push must come first: with two items already owned, the new one gets 2.
        slots[slot]->wx_index = static_cast<int>(items.size() - 1);
        slots[slot]->wx_lock = 0;
    }
}

void HeroSetup::eat() const {
    for (const int kind : elixirs) {
        const DanyaoData record{kind};
        // Tested before any value is added, so an unknown kind changes nothing itself. A kind
        // listed twice adds its values twice.
        if (!record.inTable())
            throw std::runtime_error("elixir " + std::to_string(kind) + " is not in the table");
        for (int a = 0; a < kAttributes; ++a)
            App::setBaseRoleValue(a, App::getBaseRoleValue(a) + record.getDanyaoValue(a));
    }
}

void HeroSetup::setSkill9() const {
    if (!skill9) return;
    // The upper end comes from the tables, so it can't be tested when the flag is read.
    const SavedValueRange::Range range = SavedValueRange::of(SavedKey::skill_atk9_level);
    if (*skill9 < range.low || *skill9 > range.high)
        throw std::runtime_error("skill 9 has no level " + std::to_string(*skill9) + " (the tables hold " +
                                 std::to_string(range.low) + " to " + std::to_string(range.high) + ")");
    App::set_skill_atk9_level(*skill9);
}

}  // namespace sim
