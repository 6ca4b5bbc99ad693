#pragma once

#include <cstdint>

namespace engine {

// Shape of a tween's progress over its duration.
enum class Ease : uint8_t { Linear, InSine, InQuad, OutQuad, InOutQuad, OutBack, OutSine, InOutSine };

// Eased progress for `t` in [0, 1]: exactly 0 at 0 and 1 at 1 (OutBack overshoots in between).
float applyEase(Ease ease, float t);

}  // namespace engine
