#pragma once

#include "engine/GameObject.h"

class UI_Chou;

namespace scene {

class UiKit;

// The draw screen over the menu: a scroll with the ordinary and the premium draw side by side, each a
// manual with its odds, its counter text and its buttons, and the way back under them.
class ChouLayout {
public:
    static UI_Chou* build(UiKit& kit, engine::GameObject* parent);
};

}  // namespace scene
