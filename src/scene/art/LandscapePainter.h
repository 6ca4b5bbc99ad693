#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/render/Painter.h"
#include "scene/art/Noise.h"

namespace scene {

// The cover's landscape in ink wash on paper: a moon left blank in a grey wash, peaks fading into mist
// over a lake, a pine leaning from a dark cliff. Painted at half the canvas size and shown stretched:
// wash needs no sharpness.
class LandscapePainter {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    static engine::Painter paint(const Noise& noise);

private:
    struct Peak {
        float centre;  // x
        float height;
        float halfWidth;
    };
    // One band of hills, painted column by column from its crest down.
    struct Range {
        engine::Color ridge;  // colour at the crest
        engine::Color mist;   // colour the ink pales towards below the crest
        float base;           // y where a peak of height 0 stands
        float fade;           // pixels below the crest over which the ink pales
        float mistTop;        // y where the mist begins to rise over the hills
        float roughness;      // pixels of noise along the crest
        int seed;
        std::vector<Peak> peaks;
        bool water = false;             // the lake: flat, with ripples and the moon's path
        bool trees = false;             // tiny trees along the crest
        std::vector<Peak> parts = {};   // each peak with its two shoulders
        std::vector<float> crest = {};  // three samples per column
    };

    static std::vector<Range> ranges(const Noise& noise);
    static float crestAt(const Noise& noise, const Range& r, float x);
    static void sky(engine::Painter& canvas, const std::vector<float>& below);
    static void moon(engine::Painter& canvas, const Noise& noise);
    static void range(engine::Painter& canvas, const Noise& noise, const Range& r,
                      const std::vector<float>& hidden);
    static engine::Color water(const Noise& noise, float x, float y);
    static void mist(engine::Painter& canvas, const Noise& noise, float y, float height, int seed);
    static void strokes(engine::Painter& canvas, const Noise& noise, const Range& r);
    static void trees(engine::Painter& canvas, const Noise& noise, const Range& r);
    static void pine(engine::Painter& canvas);
    static void foliage(engine::Painter& canvas, engine::Vec2 at, float width, int salt);
    static void birds(engine::Painter& canvas);
    static void grain(engine::Painter& canvas, const Noise& noise);
};

}  // namespace scene
