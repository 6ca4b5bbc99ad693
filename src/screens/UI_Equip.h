#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/WuXueManager.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Tracked.h"
#include "screens/EquipLines.h"

namespace engine {
class ScrollList;
class Text;
}  // namespace engine

class BtnEquipWX;
class ImgEquip;

// The martial-art loadout: the four slots, the hero's five attribute totals and the owned items. A
// selected slot opens the item list; a pressed item shows its details, what equipping it would change
// and the button that puts it in the slot; the slot's own item can be taken out. Every change of a slot
// is saved at once, items and slots together.
class UI_Equip final : public engine::BehaviourOf<UI_Equip> {
public:
    static constexpr const char* kEquipCaption = "装 备";
    static constexpr const char* kReplaceCaption = "替 换";

    engine::Ref<engine::GameObject> eq_content;
    engine::Ref<engine::ScrollList> eq_scroll;  // the list that scrolls eq_content
    engine::Ref<ImgEquip> unitClone;
    engine::Ref<engine::Text> txt_wx_info;
    std::array<engine::Ref<BtnEquipWX>, WuXueManager::kSlots> btn_wuxue;
    EquipLines::Lines txt_value;
    engine::Ref<engine::GameObject> equip_layer;
    engine::Ref<engine::GameObject> press_layer;
    EquipLines::Lines txt_press_info;
    engine::Ref<engine::Text> txt_press_name;
    engine::Ref<engine::GameObject> btn_equip;
    engine::Ref<engine::Text> txt_equip;
    engine::Ref<engine::GameObject> wuxue_layer;
    // Where the details panels sit: the first one shown on top, the slot's item under a pressed one,
    // so that an item just put into its slot stays where its details were.
    float details_top_y = 0.0f;
    float details_under_y = 0.0f;
    EquipLines::Lines txt_wuxue_info;
    engine::Ref<engine::Text> txt_wuxue_name;
    engine::Ref<ImgEquip> press_equip;
    engine::Ref<BtnEquipWX> btn_equip_wx;

    // Opens the screen on the list of every owned item known to the equipment table, nothing selected.
    // Marks in the items which of them sit in a slot, from the slots, saving them when that changed.
    void show();
    void dealUI();
    // Selects `btn_wx`, or nothing for none.
    void dealWuXue(BtnEquipWX* btn_wx);
    void deaWuXueLayer();
    void dealValue();
    // What equipping the pressed item in the selected slot would change in attribute `index`.
    std::string pressValue(int index) const;
    void dealEquip(ImgEquip* t_eq);
    void btnEquip();
    void btnUnLoad();
    // Closes the screen; once the list was shown, every item in it counts as seen from now on (saved).
    void btnClose();
    // Whether an owned item the list would show has not been seen in it yet: the menu marks the loadout.
    static bool hasNewItem();

    // The list's entries, those on their way out left aside.
    std::vector<ImgEquip*> entries() const;

private:
    void placeDetails();
    // Whether the pressed item may go into the selected slot: not there already, nor in another slot.
    bool canEquipPressed() const;
    // Sets every listed item's in_equip_state from the slots; true when one changed.
    bool markEquipped();
    void saveLoadout();
    // One entry for each listed item, named by its position: "ImgEquip(p)".
    void addEntries();
    void clearEntries();
    // Every item counted as seen, saved when one was new.
    static void markAllSeen();

    bool list_shown_ = false;  // the item list was open during this visit
};
