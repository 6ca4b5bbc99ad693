#pragma once

class UI_Equip;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The martial-art loadout over a veil: a title bar with the way back; the hero's scroll with the
// cultivation level, the four slots and the five totals; the scroll of owned items, shown while a slot
// is selected; and on the right the details of the pressed item with its equip button over those of the
// slot's item with its take-out button.
class EquipLayout {
public:
    static UI_Equip* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
