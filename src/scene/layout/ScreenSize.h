#pragma once

#include "engine/Math.h"
#include "engine/render/CanvasShape.h"
#include "engine/render/Sprite.h"

namespace scene {

// Sizes on the screen canvas, whose content is laid out on the 16:9 reference canvas.
struct ScreenSize {
    static constexpr engine::Vec2 kCanvas{engine::CanvasShape::kReferenceWidth, engine::CanvasShape::kHeight};

    // The sprite's own pixel size times `scale`, in canvas units.
    static engine::Vec2 natural(const engine::Sprite& sprite, float scale) {
        return {sprite.region.w * scale, sprite.region.h * scale};
    }
};

}  // namespace scene
