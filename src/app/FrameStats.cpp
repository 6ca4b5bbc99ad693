/*
 * Sums frames until they fill the window, then turns the sums into text lines and starts again, so
 * the readout changes about twice a second instead of flickering every frame.
 */
#include "app/FrameStats.h"

#include <cstdio>

namespace app {

namespace {

constexpr double kMilliseconds = 1000.0;

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

void FrameStats::add(const Frame& frame) {
    sum_.seconds += frame.seconds;
    sum_.stepSeconds += frame.stepSeconds;
    sum_.renderSeconds += frame.renderSeconds;
    ++frames_;
    last_ = frame;
    if (sum_.seconds >= kWindowSeconds) publish();
}

void FrameStats::publish() {
    const double n = static_cast<double>(frames_);
    lines_ = {
        "FPS " + fixed(n / sum_.seconds, 1), "step " + fixed(sum_.stepSeconds / n * kMilliseconds, 2) + " ms",
        "render " + fixed(sum_.renderSeconds / n * kMilliseconds, 2) + " ms",
        "enemies " + std::to_string(last_.liveEnemies), "draw calls " + std::to_string(last_.drawCalls)};
    sum_ = Frame{};
    frames_ = 0;
}

}  // namespace app
