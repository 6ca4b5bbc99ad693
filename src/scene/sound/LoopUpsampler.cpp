/*
 * Doubles a loop's samples by putting an interpolated one after each input sample, then rotates
 * the result so that it starts on a gentle upward crossing. Both steps treat the clip as a ring,
 * so the seam is handled like any other place.
 */
#include "scene/sound/LoopUpsampler.h"

#include <algorithm>
#include <limits>

namespace scene {

namespace {

constexpr size_t kCrossingWindow = 882;  // 20 ms at the doubled rate: too little to shift the beat

// Weights of -1, 9, 9 and -1 over 16 leave a constant level unchanged; 0, 100, 100, 0 gives 112.
int16_t between(int before, int here, int next, int after) {
    // A cubic can overshoot its points a little; keep that inside the 16-bit range.
    int v = (9 * (here + next) - (before + after)) / 16;
    return static_cast<int16_t>(std::clamp(v, -static_cast<int>(std::numeric_limits<int16_t>::max()),
                                           static_cast<int>(std::numeric_limits<int16_t>::max())));
}

}  // namespace

std::vector<int16_t> LoopUpsampler::twice(const std::vector<int16_t>& loop) {
    const size_t n = loop.size();
    std::vector<int16_t> out(2 * n);
    if (n == 0) return out;
    auto at = [&](size_t i) { return loop[i % n]; };
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = loop[i];
        // On the wrapping path, adding n before subtracting 1 keeps the unsigned index from
        // underflowing at i = 0.
        bool inside = i >= 1 && i + 2 < n;  // the common case, without wrapping indices
        out[2 * i + 1] = inside ? between(loop[i - 1], loop[i], loop[i + 1], loop[i + 2])
                                : between(at(i + n - 1), loop[i], at(i + 1), at(i + 2));
    }
    startOnGentlestCrossing(out, kCrossingWindow);
    return out;
}

void LoopUpsampler::startOnGentlestCrossing(std::vector<int16_t>& loop, size_t window) {
    const size_t n = loop.size();
    if (n < 2) return;
    // n stands for no crossing found yet.
    size_t best = n;
    int bestStep = 0;
    for (size_t d = 0; d <= std::min(window, n / 2); ++d) {
        // The same distance ahead of and behind the start; the modulo turns n into 0 when d is 0.
        for (size_t k : {d, (n - d) % n}) {
            int prev = loop[(k + n - 1) % n];
            int cur = loop[k];
            if (prev >= 0 || cur < 0) continue;
            if (best < n && cur - prev >= bestStep) continue;
            best = k;
            bestStep = cur - prev;
        }
    }
    if (best == n) return;
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(best), loop.end());
}

}  // namespace scene
