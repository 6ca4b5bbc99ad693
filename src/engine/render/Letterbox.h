#pragma once

#include "engine/Math.h"

namespace engine {

// Where the 1920x1080 reference canvas lands in a window: scaled uniformly to fit, centred, with black
// bars on the two sides that do not fit. Window pixels start at the top-left corner and grow downwards.
struct Letterbox {
    float scale = 1.0f;  // window pixels per canvas unit
    float left = 0.0f;   // window pixels from the window's left edge to the canvas
    float top = 0.0f;
    float width = 0.0f;  // the canvas in window pixels
    float height = 0.0f;

    static Letterbox fit(float windowWidth, float windowHeight);

    Vec2 canvasToWindow(Vec2 canvas) const;
    // canvasToWindow rounded to the nearest pixel corner. Renderers that cut a quad's position and its
    // size to whole pixels apart (SDL's software one) leave a pixel between pieces meeting mid-pixel;
    // corners that are whole pixels already meet exactly wherever they met on the canvas.
    Vec2 canvasToPixel(Vec2 canvas) const;
    Vec2 windowToCanvas(Vec2 window) const;
};

}  // namespace engine
