#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

namespace engine {

// How a key passes to the next one.
enum class Interpolation : uint8_t { Linear, Stepped };

// One key of a track: the value at `time` seconds from the start of the animation.
template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Interpolation interpolation = Interpolation::Linear;  // from this key to the next
};

inline float lerpKey(float a, float b, float t) {
    return lerp(a, b, t);
}
inline Vec2 lerpKey(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

// The track's value at `time`: `fallback` without keys, the first key before it starts, the last after
// it ends. Keys are sorted by time; integer tracks (frame swaps) always step.
template <class T>
T sampleKeys(const std::vector<Keyframe<T>>& keys, float time, T fallback) {
    if (keys.empty()) return fallback;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    auto prev = std::prev(next);
    if constexpr (std::is_integral_v<T>) {
        return prev->value;
    } else {
        if (next == keys.end() || prev->interpolation == Interpolation::Stepped) return prev->value;
        float span = next->time - prev->time;
        return lerpKey(prev->value, next->value, span > 0.0f ? (time - prev->time) / span : 1.0f);
    }
}

}  // namespace engine
