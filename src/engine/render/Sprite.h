#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture (an atlas cell) with a pivot and a scale to world units.
struct Sprite {
    TexturePtr texture;
    Rect region;                   // in texture pixels, y down from the top-left
    Vec2 pivot{0.5f, 0.5f};        // 0..1 of the region, from its bottom-left
    float pixelsPerUnit = 100.0f;  // texture pixels per world unit
    std::string name;

    // Size in world units when drawn at scale 1 by a sprite renderer.
    Vec2 worldSize() const { return {region.w / pixelsPerUnit, region.h / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
