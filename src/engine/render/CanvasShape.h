#pragma once

namespace engine {

// What a display's cutouts and rounded corners take from each edge of the canvas, canvas units.
struct EdgeInsets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const EdgeInsets&) const = default;
};

// The screen canvas of the frame: always kHeight units tall, origin at its centre, y up, and as wide
// as the window's shape from 4:3 to 21:9. A window narrower or wider than that shows the nearest of
// those shapes, letterboxed.
struct CanvasShape {
    static constexpr float kHeight = 1080.0f;
    static constexpr float kReferenceWidth = 1920.0f;  // 16:9: the screens' content is laid out in it
    static constexpr float kNarrowestWidth = 1440.0f;  // 4:3
    static constexpr float kWidestWidth = 2520.0f;     // 21:9

    float width = kReferenceWidth;
    EdgeInsets cutout;

    float left() const { return -width * 0.5f; }
    float right() const { return width * 0.5f; }
    float aspect() const { return width / kHeight; }

    // The canvas width for a window of that many pixels; the reference width for an empty one.
    static float widthFor(float windowWidth, float windowHeight);

    bool operator==(const CanvasShape&) const = default;
};

}  // namespace engine
