#pragma once

#include "engine/render/Sprite.h"

namespace scene {

// The painted parts of one figure; `weapon` and `cape` may be none.
struct FigureSprites {
    engine::SpritePtr legFront;
    engine::SpritePtr legBack;
    engine::SpritePtr body;
    engine::SpritePtr armFront;
    engine::SpritePtr armBack;
    engine::SpritePtr head;
    engine::SpritePtr weapon;
    engine::SpritePtr cape;
};

}  // namespace scene
