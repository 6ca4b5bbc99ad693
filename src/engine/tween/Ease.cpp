/*
 * Maps a tween's linear progress to eased progress through one switch over the curve; the helpers
 * hold the two curves too long for a line.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;

// With u running from -1 to 0, t = 0.5 already gives about 1.088, so the value passes 1 and then
// settles back.
float outBack(float t) {
    float u = t - 1.0f;
    return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
}

// The two halves meet at t = 0.5, where both formulas give 0.5.
float inOutQuad(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    float u = -2.0f * t + 2.0f;
    return 1.0f - u * u / 2.0f;
}

}  // namespace

float applyEase(Ease ease, float t) {
    // Pinned ends: a finished tween lands exactly on its target whatever the curve's rounding.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return inOutQuad(t);
        case Ease::OutBack:
            return outBack(t);
    }
    return t;
}

}  // namespace engine
