/*
 * Fills one entry of the loadout's item list and reacts to its press. init stores the item, draws
 * it and resets the markers through dealPress; a press clears the item's "new" state, saves that,
 * then reports the entry to the equipment screen.
 */
#include "screens/ImgEquip.h"

#include <utility>

#include "core/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/EquipLines.h"
#include "screens/UI_Equip.h"

void ImgEquip::awake() {
    engine::Button* button = gameObject().getComponent<engine::Button>();
    if (!button) return;
    engine::Ref<ImgEquip> self = this;
    button->onClick = [self](int) {
        if (ImgEquip* entry = self.get()) entry->btnPress();
    };
}

// `t_data` must not be null: it is dereferenced here, while dealPress and btnPress check it.
void ImgEquip::init(std::shared_ptr<EquipData> t_data) {
    equip_data = std::move(t_data);
    if (img_equip) img_equip->sprite = EquipLines::smallPicture(*equip_data);
    if (txt_equip) txt_equip->gameObject().setActive(false);
    if (txt_name) txt_name->text = equip_data->equip_name();
    EquipLines::showStars(img_star, equip_data->equip_level);
    dealPress();
}

void ImgEquip::dealPress() {
    if (img_select) img_select->setActive(false);
    if (img_is_equip) img_is_equip->setActive(equip_data && equip_data->in_equip_state > 0);
    if (img_new) img_new->setActive(equip_data && equip_data->is_new != 0);
}

void ImgEquip::btnPress() {
    if (equip_data && equip_data->is_new != 0) {
        equip_data->is_new = 0;
        App::Instance()->saveEquipData();
    }
    App::Instance()->ui_equip->dealEquip(this);
    // Set after dealEquip, because any dealPress on this entry during that call would switch the
    // marker off.
    if (img_select) img_select->setActive(true);
}
