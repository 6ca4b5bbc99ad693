#pragma once

#include <algorithm>

#include "engine/Math.h"
#include "engine/render/CanvasShape.h"
#include "scene/layout/ScreenSize.h"

namespace scene {

// The part of the canvas that every phone shows whole; the HUD keeps inside it. The canvas takes the
// screen's width (4:3 to 21:9), so a phone's rounded corners, camera hole or notch and a tablet's
// gesture bar cut into its edges: corners of up to about 100 px radius and a camera hole up to about
// 60 px in from a short edge. A corner of 100 px radius clears the safe rect's corner. Where the
// device tells what its cutouts take (Android's display cutout), the side that reaches further in wins.
// The HUD is laid out on the reference canvas (kRect) and pinned to the sides it sits by.
struct SafeArea {
    static constexpr float kSide = 64.0f;       // canvas units kept free at the left and right
    static constexpr float kTopBottom = 40.0f;  // and at the top and bottom
    static constexpr engine::Rect kRect{
        -ScreenSize::kCanvas.x * 0.5f + kSide, -ScreenSize::kCanvas.y * 0.5f + kTopBottom,
        ScreenSize::kCanvas.x - 2.0f * kSide, ScreenSize::kCanvas.y - 2.0f * kTopBottom};
    static constexpr float kLeft = kRect.x;
    static constexpr float kRight = kRect.x + kRect.w;
    static constexpr float kBottom = kRect.y;
    static constexpr float kTop = kRect.y + kRect.h;

    static engine::Rect on(const engine::CanvasShape& canvas) {
        const float left = canvas.left() + std::max(kSide, canvas.cutout.left);
        const float right = canvas.right() - std::max(kSide, canvas.cutout.right);
        const float bottom = kBottom + std::max(0.0f, canvas.cutout.bottom - kTopBottom);
        const float top = kTop - std::max(0.0f, canvas.cutout.top - kTopBottom);
        return {left, bottom, right - left, top - bottom};
    }
    static bool contains(const engine::CanvasShape& canvas, const engine::Rect& r) {
        const engine::Rect safe = on(canvas);
        constexpr float kSlack = 0.01f;  // canvas units of float error
        return r.x >= safe.x - kSlack && r.y >= safe.y - kSlack && r.x + r.w <= safe.x + safe.w + kSlack &&
               r.y + r.h <= safe.y + safe.h + kSlack;
    }
};

}  // namespace scene
