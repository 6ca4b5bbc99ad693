#pragma once

#include "engine/Math.h"
#include "engine/render/CanvasShape.h"

namespace engine {

// Where the canvas lands in a window: as wide as the window's shape allows (CanvasShape), scaled
// uniformly to fit, centred, with black bars only where the window is narrower than 4:3 or wider than
// 21:9. Window pixels start at the top-left corner and grow downwards.
struct Letterbox {
    float scale = 1.0f;  // window pixels per canvas unit
    float left = 0.0f;   // window pixels from the window's left edge to the canvas
    float top = 0.0f;
    float width = 0.0f;  // the canvas in window pixels
    float height = 0.0f;
    float canvasWidth = CanvasShape::kReferenceWidth;  // canvas units

    // The canvas as wide as the window's shape allows.
    static Letterbox fit(float windowWidth, float windowHeight);
    // A canvas of `canvasWidth` units fitted into the window.
    static Letterbox fit(float windowWidth, float windowHeight, float canvasWidth);

    Vec2 canvasToWindow(Vec2 canvas) const;
    // canvasToWindow rounded to the nearest pixel corner. Renderers that cut a quad's position and its
    // size to whole pixels apart (SDL's software one) leave a pixel between pieces meeting mid-pixel;
    // corners that are whole pixels already meet exactly wherever they met on the canvas.
    Vec2 canvasToPixel(Vec2 canvas) const;
    Vec2 windowToCanvas(Vec2 window) const;

    // The canvas with what the display's cutouts take from the window's edges (window pixels): a bar
    // already holds its share of a cutout, the canvas only the rest.
    CanvasShape shape(const EdgeInsets& cutoutPixels = {}) const;
};

}  // namespace engine
