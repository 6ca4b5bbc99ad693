#pragma once

#include "engine/Math.h"

namespace scene {

// Where the parts of a figure meet, in art units of a 1.6-unit swordsman standing at the origin and
// facing right (x forward, y up). FigurePainter paints each part around its joint; FigureRig puts the
// joints back together, scaled to the figure's height.
struct FigureJoints {
    static constexpr float kArtHeight = 1.6f;
    static constexpr float kHip = 0.60f;        // where the legs hang from
    static constexpr float kNeck = 1.07f;       // where the head sits on the body
    static constexpr float kShoulder = 1.01f;   // where the arms hang from
    static constexpr float kArmLength = 0.40f;  // shoulder to the middle of the hand
    static constexpr float kHemFront = 0.14f;   // a long robe's hem above the soles
    static constexpr float kHeadRadius = 0.175f;
    static constexpr engine::Vec2 kHeadCentre{0.015f, 0.21f};  // from the neck

    // Limbs thicken more slowly than the body does.
    static constexpr float limb(float girth) { return 0.55f + 0.45f * girth; }
    static constexpr engine::Vec2 legFront(float girth) { return {0.05f * girth, kHip}; }
    static constexpr engine::Vec2 legBack(float girth) { return {-0.06f * girth, kHip}; }
    static constexpr engine::Vec2 armFront(float girth) { return {0.06f * girth, kShoulder}; }
    static constexpr engine::Vec2 armBack(float girth) { return {-0.12f * girth, kShoulder + 0.01f}; }
    static constexpr engine::Vec2 neck() { return {0.0f, kNeck}; }
    static constexpr engine::Vec2 hand() { return {0.0f, -kArmLength}; }
    static constexpr engine::Vec2 capeTop(float girth) { return {-0.06f * girth, kShoulder + 0.03f}; }
};

}  // namespace scene
