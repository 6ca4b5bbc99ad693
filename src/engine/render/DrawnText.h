#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// One run of one colour of a label, as a frame drew it: where on the canvas, in which colours. A frame
// whose texts are asked for (SceneRenderer::render) lists these for tools that judge how it reads.
struct DrawnText {
    Rect box;  // canvas units, the run's cell through every transform above it
    Color fill;
    std::optional<Color> outline;
    float outlineWidth = 0.0f;  // canvas units
    float fontHeight = 0.0f;    // canvas units
    std::string text;           // the whole label the run belongs to
};

using DrawnTexts = std::vector<DrawnText>;

}  // namespace engine
