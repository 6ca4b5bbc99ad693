#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "scene/art/ArtBook.h"
#include "scene/art/GroundStyle.h"

namespace scene {

// The four stages' battle grounds: paving, soil and drifts laid pixel by pixel at half size (a
// painter per pixel would be far too slow for images this big), then scattered with small details,
// then walled in (ArenaWallArt).
class GroundArt {
public:
    static constexpr int kWidth = 1020;  // two fit side by side in an atlas with their padding
    static constexpr int kHeight = 624;
    static constexpr float kPixelsPerUnit = 24.0f;  // the arena's ground, 42.5 x 26 world units

    static std::vector<engine::SpritePtr> paint(ArtBook& book);
    static GroundStyle style(int stage);

private:
    static void lay(engine::Texture& image, const GroundStyle& style);
    static void decorate(engine::Painter& ground, int stage);
};

}  // namespace scene
