#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace scene {

// Plain painted stand-ins for the menu art, with the members of the art library the screens use, until
// the painted library itself is in place.
class MenuArt {
public:
    MenuArt();

    std::vector<engine::SpritePtr> equipLarge, equipSmall, skillAtk, skillBase, danyao;
    engine::SpritePtr coverBackground, coverTitle, panelScroll, buttonRed, buttonJade, buttonGold;
    engine::SpritePtr soundOn, soundOff, coin, white, seal;
    float panelBorder = 48.0f;   // pixels of the panel's nine-slice border
    float buttonBorder = 36.0f;  // pixels of the buttons' nine-slice border
};

}  // namespace scene
