#pragma once

#include "engine/Math.h"

// The arena's edge, one rule for everything that walks: its feet (the object's origin) stay inside
// the rim, the rectangle kInside. The rim's solid sides keep every solid walker in (the hero, whose
// movement applies no bound of its own, and the crowd); a walker moved while its solid collider is
// off (the charger's run) has its step cut at the rim, and one found outside is put back on it.
//
// The rim lies inside the ground picture, which also confines the follow camera, by bands wide
// enough for the hero's whole figure (and the heads-up display above it): wherever the hero stands,
// the camera shows all of him. The bands carry the arena's visible wall.
class ArenaEdge final {
public:
    // The ground picture and the camera's bound: 42.5 x 26 world units centred on the origin.
    static constexpr float kGroundHalfWidth = 21.25f;
    static constexpr float kGroundHalfHeight = 13.0f;

    // The rim's inner faces, 40.1 x 22 units of ground to walk on, bands of 1.2 units at the sides,
    // 0.85 at the bottom and 3.15 at the top: there the hero's 1.6-unit figure stands below the
    // display's top 1.8 units.
    static constexpr float kInsideHalfWidth = 20.05f;
    static constexpr float kInsideTop = 9.85f;
    static constexpr float kInsideBottom = -12.15f;
    static constexpr engine::Rect kInside{-kInsideHalfWidth, kInsideBottom, 2.0f * kInsideHalfWidth,
                                          kInsideTop - kInsideBottom};

    static constexpr bool isInside(engine::Vec2 feet) { return kInside.contains(feet); }
    // The nearest point inside the rim.
    static engine::Vec2 clamp(engine::Vec2 feet);
    // `velocity` (units per second) cut so that a step of `dt` seconds from `feet`, inside, ends on
    // the rim at the furthest: the walker slides along it instead of passing.
    static engine::Vec2 keepInside(engine::Vec2 feet, engine::Vec2 velocity, float dt);
};
