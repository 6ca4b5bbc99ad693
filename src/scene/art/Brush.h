#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Painter.h"

namespace scene {

// One point of a brush path: where the brush is and how wide it presses.
struct BrushPoint {
    engine::Vec2 at;
    float width;
};

// A calligraphy brush: a row of bristles dragged along a smooth path. Each bristle leaves its own trail
// and may run dry before the end, which gives the streaked edges and tails of dry-brush ink.
class Brush {
public:
    Brush(engine::Color ink, uint32_t seed) : ink_(ink), seed_(seed) {}

    float dryness = 0.25f;  // 0: a wet, even stroke; 1: streaks break up early
    float core = 0.0f;      // part of the width laid solid under the bristles (wide strokes of dark ink)

    void stroke(engine::Painter& canvas, const std::vector<BrushPoint>& path) const;

    // Points along `spine` whose width swells from `start` through `middle` to `end`.
    static std::vector<BrushPoint> pressed(const std::vector<engine::Vec2>& spine, float start, float middle,
                                           float end);

private:
    struct Bristle {
        float offset;  // -1..1 across the stroke
        float radius;  // of the full-width stroke
        float load;    // ink it carries
        float end;     // 0..1 along the stroke where it runs dry
    };

    std::vector<Bristle> bristles(float maxWidth) const;

    engine::Color ink_;
    uint32_t seed_;
};

}  // namespace scene
