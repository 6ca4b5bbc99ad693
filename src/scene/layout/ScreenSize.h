#pragma once

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace scene {

// Sizes on the 1920x1080 screen canvas.
struct ScreenSize {
    static constexpr engine::Vec2 kCanvas{engine::Input::kCanvasWidth, engine::Input::kCanvasHeight};

    // The sprite's own pixel size times `scale`, in canvas units.
    static engine::Vec2 natural(const engine::Sprite& sprite, float scale) {
        return {sprite.region.w * scale, sprite.region.h * scale};
    }
};

}  // namespace scene
