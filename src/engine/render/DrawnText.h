#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// One run of one colour of a label, as a frame drew it: where on the canvas, in which colours. A frame
// whose texts are asked for (SceneRenderer::render) lists these for tools that judge how it reads.
struct DrawnText {
    Rect box;    // canvas units, the run's cell through every transform above it
    Color fill;  // as seen through the flat veils drawn over it
    std::optional<Color> outline;
    float outlineWidth = 0.0f;  // canvas units
    float fontHeight = 0.0f;    // canvas units
    std::string text;           // the whole label the run belongs to
    size_t quadsBefore = 0;     // the frame's quads drawn up to the run: the later ones lie over it
    // Half its box or more lies under something drawn later (a veil, a panel over it), so that what
    // the picture shows there is not the run.
    bool covered = false;
};

using DrawnTexts = std::vector<DrawnText>;

}  // namespace engine
