#pragma once

#include "engine/Math.h"
#include "scene/art/InkCanvas.h"

namespace scene {

// Elixirs (danyao 0..7): glossy pills in their own colours, a gourd and a porcelain bottle; kind 4, the
// great tonic pill, shines gold.
class ElixirPainter {
public:
    static constexpr int kCount = 8;
    static constexpr int kSize = 128;

    static InkCanvas paint(int index);

private:
    static void pill(InkCanvas& canvas, engine::Color color, float radius);
    static void greatPill(InkCanvas& canvas);
    static void gourd(InkCanvas& canvas);
    static void bottle(InkCanvas& canvas);
    static void frostPill(InkCanvas& canvas);
};

}  // namespace scene
