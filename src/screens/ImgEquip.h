#pragma once

#include <array>
#include <memory>

#include "core/EquipData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Tracked.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One entry of the loadout's item list: the item's picture, stars and name, and markers for the entry
// pressed last, for an item that sits in a slot and for one not seen before (until it is pressed or the
// loadout closes). The button on its object presses it.
class ImgEquip final : public engine::BehaviourOf<ImgEquip> {
public:
    engine::Ref<engine::Image> img_equip;
    std::array<engine::Ref<engine::GameObject>, EquipData::kLevels> img_star;
    engine::Ref<engine::Text> txt_equip;
    engine::Ref<engine::Text> txt_name;  // the item's name under its stars
    engine::Ref<engine::GameObject> img_select;
    engine::Ref<engine::GameObject> img_is_equip;
    engine::Ref<engine::GameObject> img_new;
    std::shared_ptr<EquipData> equip_data;
    int equip_press_index = -1;  // the item's position in the equipment list

    // Binds the button of a list copy to this copy.
    void awake() override;

    void init(std::shared_ptr<EquipData> t_data);
    void dealPress();
    void btnPress();
};
