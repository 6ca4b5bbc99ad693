/*
 * Fits the canvas into a window and maps points between the two. A fit settles the scale and the
 * bars; the conversions and the cutout insets read only those fields, so a resized window needs a
 * new fit.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Canvas units of an inset of `pixels` from a window edge that a bar of `bar` pixels meets first.
float beyondBar(float pixels, float bar, float scale) {
    return scale > 0.0f ? std::max(0.0f, pixels - bar) / scale : 0.0f;
}

}  // namespace

Letterbox Letterbox::fit(float windowWidth, float windowHeight) {
    return fit(windowWidth, windowHeight, CanvasShape::widthFor(windowWidth, windowHeight));
}

Letterbox Letterbox::fit(float windowWidth, float windowHeight, float canvasWidth) {
    Letterbox box;
    box.canvasWidth = canvasWidth > 0.0f ? canvasWidth : CanvasShape::kReferenceWidth;
    // The tighter axis wins: a 1440 canvas in 1000 x 1000 takes 0.694 from the width, leaving 125
    // pixel bars above and below.
    box.scale = std::max(0.0f, std::min(windowWidth / box.canvasWidth, windowHeight / CanvasShape::kHeight));
    box.width = box.canvasWidth * box.scale;
    box.height = CanvasShape::kHeight * box.scale;
    box.left = (windowWidth - box.width) * 0.5f;
    box.top = (windowHeight - box.height) * 0.5f;
    return box;
}

Vec2 Letterbox::canvasToWindow(Vec2 canvas) const {
    return {left + (canvas.x + canvasWidth * 0.5f) * scale,
            top + (CanvasShape::kHeight * 0.5f - canvas.y) * scale};
}

Vec2 Letterbox::canvasToPixel(Vec2 canvas) const {
    const Vec2 window = canvasToWindow(canvas);
    return {std::round(window.x), std::round(window.y)};
}

Vec2 Letterbox::windowToCanvas(Vec2 window) const {
    // An empty window fits at scale 0, which the division below cannot take.
    if (scale <= 0.0f) return {};
    return {(window.x - left) / scale - canvasWidth * 0.5f,
            CanvasShape::kHeight * 0.5f - (window.y - top) / scale};
}

CanvasShape Letterbox::shape(const EdgeInsets& cutoutPixels) const {
    CanvasShape shape;
    shape.width = canvasWidth;
    // Opposite bars are equal, so `left` serves the right edge too. A 150 pixel top cutout over a
    // 125 pixel bar leaves 25 pixels, 36 units at scale 0.694.
    shape.cutout = {beyondBar(cutoutPixels.left, left, scale), beyondBar(cutoutPixels.right, left, scale),
                    beyondBar(cutoutPixels.top, top, scale), beyondBar(cutoutPixels.bottom, top, scale)};
    return shape;
}

}  // namespace engine
