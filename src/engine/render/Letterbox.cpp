/*
 * Fits the canvas into a window by the smaller of the two axis ratios, then converts points both
 * ways with the resulting scale and offsets. The two conversions must stay exact inverses.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"

namespace engine {

Letterbox Letterbox::fit(float windowWidth, float windowHeight) {
    Letterbox box;
    box.scale =
        std::max(0.0f, std::min(windowWidth / Input::kCanvasWidth, windowHeight / Input::kCanvasHeight));
    box.width = Input::kCanvasWidth * box.scale;
    box.height = Input::kCanvasHeight * box.scale;
    // A 1920x1200 window gives scale 1 and height 1080, so left is 0 and top is 60.
    box.left = (windowWidth - box.width) * 0.5f;
    box.top = (windowHeight - box.height) * 0.5f;
    return box;
}

Vec2 Letterbox::canvasToWindow(Vec2 canvas) const {
    return {left + (canvas.x + Input::kCanvasWidth * 0.5f) * scale,
            top + (Input::kCanvasHeight * 0.5f - canvas.y) * scale};
}

Vec2 Letterbox::canvasToPixel(Vec2 canvas) const {
    const Vec2 window = canvasToWindow(canvas);
    return {std::round(window.x), std::round(window.y)};
}

Vec2 Letterbox::windowToCanvas(Vec2 window) const {
    // A window without area has scale 0, which cannot be divided by.
    if (scale <= 0.0f) return {};
    return {(window.x - left) / scale - Input::kCanvasWidth * 0.5f,
            Input::kCanvasHeight * 0.5f - (window.y - top) / scale};
}

}  // namespace engine
