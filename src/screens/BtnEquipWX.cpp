/*
 * Turns btn_index into a slot record, derives the item from that record and redraws the face,
 * lock, picture and stars. init() rebuilds all of it, while dealUI() refreshes only the item of
 * the record already held. A press on an open slot goes to the loadout screen; a locked one asks
 * for a video, whose success clears the lock, redraws and saves.
 */
#include "screens/BtnEquipWX.h"

#include "core/App.h"
#include "core/UI_Video.h"
#include "engine/ui/Image.h"
#include "screens/EquipLines.h"
#include "screens/UI_Equip.h"

void BtnEquipWX::init() {
    const auto& slots = App::Instance()->wuXueManager->wuxue_list;
    // An index outside the list gives no record, which shows as an open, empty slot that ignores
    // presses.
    wuxue_data = btn_index >= 0 && static_cast<size_t>(btn_index) < slots.size()
                     ? slots[static_cast<size_t>(btn_index)]
                     : nullptr;
    if (img_btn) img_btn->sprite = res_btn[isLocked() ? 1 : 0];
    if (img_lock) img_lock->setActive(isLocked());
    if (img_select) img_select->setActive(false);
    dealUI();
}

void BtnEquipWX::dealUI() {
    equip_data = wuxue_data ? App::getWuXueEquip(*wuxue_data) : nullptr;
    // An emptied slot must not keep the stars of the item taken out.
    EquipLines::hideStars(img_star);
    // Hidden before the early return, so an empty slot keeps no picture.
    if (img_equip) img_equip->gameObject().setActive(false);
    if (!equip_data) return;
    if (img_equip) {
        img_equip->sprite = EquipLines::smallPicture(*equip_data);
        img_equip->gameObject().setActive(true);
    }
    EquipLines::showStars(img_star, equip_data->equip_level);
}

void BtnEquipWX::btnPress() {
    if (!wuxue_data) return;
    if (!isLocked()) {
        App::Instance()->ui_equip->dealWuXue(this);
        return;
    }
    // The slot may be gone when the video ends; the tracked reference then makes the callback do
    // nothing.
    engine::Ref<BtnEquipWX> self = this;
    App::Instance()->ui_video->show(UI_Video::Offer::kLoadoutSlot, [self] {
        if (BtnEquipWX* slot = self.get()) slot->videoSuccess();
    });
}

void BtnEquipWX::videoSuccess() {
    if (!wuxue_data) return;
    wuxue_data->wx_lock = 0;
    init();
    App::Instance()->saveWuXueData();
}
