#pragma once

#include "engine/Math.h"
#include "scene/layout/ScreenSize.h"

namespace scene {

// The part of the 1920x1080 canvas that every phone shows whole; the HUD keeps inside it. The canvas is
// letterboxed into the screen: on the 18:9 to 20:9 phones of today the camera hole or notch and the
// rounded corners fall in the side bars, but a 16:9 phone shows the canvas edge to edge with corners
// of up to about 100 px radius and a camera hole up to about 60 px in from a short edge, and a 16:10
// or 4:3 tablet puts its bars above and below, so its rounded corners and Android's gesture bar cut
// into the canvas's top and bottom. A corner of 100 px radius clears the safe rect's corner.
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

    static constexpr bool contains(const engine::Rect& r) {
        return r.x >= kLeft && r.y >= kBottom && r.x + r.w <= kRight && r.y + r.h <= kTop;
    }
};

}  // namespace scene
