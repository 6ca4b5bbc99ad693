/*
 * Runs the loadout screen around two selections: the slot in btn_equip_wx and the item in
 * press_equip. Choosing a slot opens the list, pressing an item previews it against that slot, and
 * btnEquip or btnUnLoad then changes the slot's wx_index. That index is the truth about what is
 * equipped: markEquipped() derives the items' in_equip_state from it and has to run after each
 * change, before the save. Items are addressed by their position in equip_list.
 */
#include "screens/UI_Equip.h"

#include <algorithm>

#include <string>

#include "core/App.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "screens/BtnEquipWX.h"
#include "screens/ImgEquip.h"
#include "screens/UI_Main.h"

namespace {

constexpr const char* kLevelLine = "九阳神功 第{0}重";
constexpr std::string_view kMark = "{0}";

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The text must contain the mark: if find() fails, replace() throws. Only the first mark is
// replaced.
std::string withNumber(std::string text, int number) {
    text.replace(text.find(kMark), kMark.size(), std::to_string(number));
    return text;
}

}  // namespace

void UI_Equip::show() {
    gameObject().setActive(true);
    // Set once a slot is selected; closing without that leaves the new items marked as new.
    list_shown_ = false;
    if (eq_scroll) eq_scroll->scrollToTop();
    clearEntries();
    // Runs before the entries are built, so each is given an item whose equipped state is already
    // up to date.
    if (markEquipped()) App::Instance()->saveEquipData();
    addEntries();
    // The stored level counts from zero: level 0 is shown as 第1重.
    if (txt_wx_info) txt_wx_info->text = withNumber(kLevelLine, App::role_level() + 1);
    dealUI();
}

void UI_Equip::dealUI() {
    dealWuXue(nullptr);
    dealValue();
    press_equip = nullptr;
    btn_equip_wx = nullptr;
    setShown(press_layer, false);
    setShown(equip_layer, false);
    setShown(wuxue_layer, false);
}

// Both selections and all panels are reset first, so a slot change never keeps an item pressed for
// the slot before. For an empty slot the list opens but its details panel stays hidden.
void UI_Equip::dealWuXue(BtnEquipWX* btn_wx) {
    press_equip = nullptr;
    btn_equip_wx = btn_wx;
    setShown(press_layer, false);
    setShown(equip_layer, false);
    setShown(wuxue_layer, false);
    for (const auto& slot : btn_wuxue)
        if (slot) slot->init();
    if (btn_wx) {
        setShown(btn_wx->img_select, true);
        for (ImgEquip* entry : entries())
            entry->dealPress();
        setShown(equip_layer, true);
        list_shown_ = true;
        deaWuXueLayer();
    }
    dealValue();
}

void UI_Equip::deaWuXueLayer() {
    if (!btn_equip_wx || !btn_equip_wx->equipData()) return;
    const EquipData& item = *btn_equip_wx->equipData();
    setShown(wuxue_layer, true);
    if (txt_wuxue_name) txt_wuxue_name->text = EquipLines::nameLine(item);
    EquipLines::fill(item, txt_wuxue_info);
    placeDetails();
}

// Reads whether the pressed item's panel is showing, so it must be called after that panel is
// switched on or off.
void UI_Equip::placeDetails() {
    if (!wuxue_layer) return;
    const bool under = press_layer && press_layer->activeSelf();
    const engine::Vec3 at = wuxue_layer->localPosition();
    wuxue_layer->setLocalPosition({at.x, under ? details_under_y : details_top_y, at.z});
}

void UI_Equip::dealValue() {
    for (size_t a = 0; a < txt_value.size(); ++a) {
        const int index = static_cast<int>(a);
        if (txt_value[a]) txt_value[a]->text = std::to_string(App::getTotalValue(index)) + pressValue(index);
    }
}

std::string UI_Equip::pressValue(int index) const {
    if (!press_equip || !press_equip->equip_data) return "";
    const int now =
        btn_equip_wx && btn_equip_wx->wuxue_data ? App::getWuXueValue(*btn_equip_wx->wuxue_data, index) : 0;
    // An item worth 12 against 20 in the slot gives " -8" in red; against an empty slot's 0 it
    // gives " +12" in green. Equal values add nothing.
    const int d = App::getEquipValue(*press_equip->equip_data, index) - now;
    if (d > 0) return " <color=#00FF00>+" + std::to_string(d) + "</color>";
    if (d < 0) return " <color=#FF0000>" + std::to_string(d) + "</color>";
    return "";
}

void UI_Equip::dealEquip(ImgEquip* t_eq) {
    if (!t_eq || !t_eq->equip_data || !btn_equip_wx) return;  // the list is only open with a slot selected
    press_equip = t_eq;
    for (ImgEquip* entry : entries())
        entry->dealPress();
    setShown(press_layer, true);
    const EquipData& item = *t_eq->equip_data;
    if (txt_press_name) txt_press_name->text = EquipLines::nameLine(item);
    EquipLines::fill(item, txt_press_info);
    setShown(btn_equip, canEquipPressed());
    if (txt_equip) txt_equip->text = btn_equip_wx->equipData() ? kReplaceCaption : kEquipCaption;
    placeDetails();
    dealValue();
}

// Relies on in_equip_state being current: the index comparison rules out the item already in this
// slot, the state one held by another slot.
bool UI_Equip::canEquipPressed() const {
    if (!press_equip || !press_equip->equip_data || !btn_equip_wx || !btn_equip_wx->wuxue_data) return false;
    if (btn_equip_wx->wuxue_data->wx_index == press_equip->equip_press_index) return false;
    return press_equip->equip_data->in_equip_state == 0;
}

void UI_Equip::btnEquip() {
    if (!canEquipPressed()) return;
    btn_equip_wx->wuxue_data->wx_index = press_equip->equip_press_index;
    btn_equip_wx->dealUI();
    // Recomputes all known items, so the one replaced becomes free in the same pass that marks the
    // new one.
    markEquipped();
    for (ImgEquip* entry : entries())
        entry->dealPress();
    press_equip = nullptr;
    // Hidden before deaWuXueLayer() runs, which then places the slot's details at the top.
    setShown(press_layer, false);
    dealValue();
    deaWuXueLayer();
    saveLoadout();
}

void UI_Equip::btnUnLoad() {
    BtnEquipWX* slot = btn_equip_wx.get();
    if (!slot || !slot->wuxue_data) return;
    // The slot is emptied before the selection is let go, so that the right slot is emptied.
    slot->wuxue_data->wx_index = -1;
    btn_equip_wx = nullptr;
    press_equip = nullptr;
    markEquipped();
    setShown(press_layer, false);
    setShown(equip_layer, false);
    setShown(wuxue_layer, false);
    for (const auto& b : btn_wuxue)
        if (b) b->init();
    dealValue();
    saveLoadout();
}

void UI_Equip::btnClose() {
    // The flags are cleared before the menu is refreshed at the end, so it no longer finds these
    // items new.
    if (list_shown_) markAllSeen();
    list_shown_ = false;
    clearEntries();
    gameObject().setActive(false);
    if (UI_Main* menu = App::Instance()->ui_main.get()) menu->dealNewPoint();
}

bool UI_Equip::hasNewItem() {
    const auto& items = App::Instance()->equipManager->equip_list;
    // An item the table does not know is never listed, so it must not call the player for ever.
    return std::any_of(items.begin(), items.end(),
                       [](const auto& item) { return item->is_new != 0 && App::isEquipKnown(*item); });
}

void UI_Equip::markAllSeen() {
    App* app = App::Instance();
    bool changed = false;
    for (const auto& item : app->equipManager->equip_list) {
        changed = changed || item->is_new != 0;
        item->is_new = 0;
    }
    if (changed) app->saveEquipData();
}

// Destroyed entries can remain children for a while. Skipping them matters in show(), which clears
// the old entries and adds new ones in one go.
std::vector<ImgEquip*> UI_Equip::entries() const {
    std::vector<ImgEquip*> list;
    if (!eq_content) return list;
    for (engine::GameObject* child : eq_content->children()) {
        if (child->isDestroyRequested()) continue;
        if (ImgEquip* entry = child->getComponent<ImgEquip>()) list.push_back(entry);
    }
    return list;
}

bool UI_Equip::markEquipped() {
    App* app = App::Instance();
    const auto& slots = app->wuXueManager->wuxue_list;
    bool changed = false;
    for (const auto& item : app->equipManager->equip_list) {
        if (!App::isEquipKnown(*item)) continue;  // kept as stored
        int state = 0;
        // Items are compared by identity, not by content, so of two equal items only the one in
        // the slot is marked.
        for (size_t s = 0; s < slots.size() && s < WuXueManager::kSlots; ++s)
            if (App::getWuXueEquip(*slots[s]) == item) state = 1;
        changed = changed || item->in_equip_state != state;
        item->in_equip_state = state;
    }
    return changed;
}

void UI_Equip::saveLoadout() {
    App::SaveBatch batch;  // the items and the slots reach the store together
    App::Instance()->saveEquipData();
    App::Instance()->saveWuXueData();
}

void UI_Equip::addEntries() {
    if (!unitClone || !eq_content) return;
    const auto& items = App::Instance()->equipManager->equip_list;
    for (size_t p = 0; p < items.size(); ++p) {
        // An item the table does not know stays owned but is not listed (App::checkLoadout logs it).
        if (!App::isEquipKnown(*items[p])) continue;
        engine::GameObject* copy = scene().instantiate(unitClone->gameObject(), eq_content.get());
        copy->setName("ImgEquip(" + std::to_string(p) + ")");
        copy->setActive(true);
        ImgEquip* entry = copy->getComponent<ImgEquip>();
        entry->init(items[p]);
        // The position in equip_list, not the row on screen: if item 1 is unknown, the first two
        // entries carry 0 and 2. btnEquip() stores this number in the slot.
        entry->equip_press_index = static_cast<int>(p);
    }
}

void UI_Equip::clearEntries() {
    for (ImgEquip* entry : entries())
        entry->gameObject().destroy();
}
