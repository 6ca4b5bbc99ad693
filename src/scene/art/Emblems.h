#pragma once

#include "engine/Math.h"
#include "engine/render/Painter.h"
#include "scene/art/Noise.h"
#include "scene/art/Pose.h"

namespace scene {

// Motifs that several pictures share (weapons, coins, bells, seals), drawn at any place and size, so
// that an item's icon and the skill that uses the same weapon look alike.
class Emblems {
public:
    // Straight double-edged sword: the pose runs from the pommel (u = 0) to the tip (u = 100). A clear
    // tassel colour leaves the tassel off (it hangs outside small tiles).
    static void sword(engine::Painter& canvas, const Pose& pose, engine::Color tassel);
    // Curved single-edged saber, the same way round, with a strip of cloth at the ring.
    static void saber(engine::Painter& canvas, const Pose& pose, engine::Color cloth);
    // A long needle with a glint, from its eye (u = 0) to its point (u = 100).
    static void needle(engine::Painter& canvas, const Pose& pose);
    static void coin(engine::Painter& canvas, engine::Vec2 centre, float radius);
    static void bell(engine::Painter& canvas, engine::Vec2 centre, float size, engine::Color metal);
    // A square cinnabar seal with carved strokes, roughened like a real stamp.
    static void seal(engine::Painter& canvas, engine::Rect box, const Noise& noise, int seed);
    // A spark of light: four thin rays and a bright core.
    static void sparkle(engine::Painter& canvas, engine::Vec2 centre, float size, engine::Color color);
};

}  // namespace scene
