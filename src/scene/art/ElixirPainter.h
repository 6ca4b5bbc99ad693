#pragma once

#include "engine/Math.h"
#include "engine/render/Painter.h"

namespace scene {

// Elixirs (danyao 0..7): glossy pills in their own colours, a gourd and a porcelain bottle; kind 4, the
// great tonic pill, shines gold.
class ElixirPainter {
public:
    static constexpr int kCount = 8;
    static constexpr int kSize = 128;

    static engine::Painter paint(int index);

private:
    static void pill(engine::Painter& canvas, engine::Color color, float radius);
    static void greatPill(engine::Painter& canvas);
    static void gourd(engine::Painter& canvas);
    static void bottle(engine::Painter& canvas);
    static void frostPill(engine::Painter& canvas);
};

}  // namespace scene
