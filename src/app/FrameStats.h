#pragma once

#include <string>
#include <vector>

namespace app {

// The desktop's frame figures for the F3 overlay: frames per second, the game's step time (physics
// steps, input and updates of one frame) and the render time, averaged over each half second; the
// live enemies and draw calls of the last frame of it. Each figure is handed in by whoever measured it.
class FrameStats {
public:
    static constexpr double kWindowSeconds = 0.5;

    struct Frame {
        double seconds = 0.0;        // real time of the whole frame
        double stepSeconds = 0.0;    // the scene's frame: steps, input, updates
        double renderSeconds = 0.0;  // the draw list built and drawn
        int liveEnemies = 0;
        int drawCalls = 0;
    };

    void add(const Frame& frame);
    // The overlay's lines, of the last whole half second; none before the first.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void publish();

    Frame sum_;
    int frames_ = 0;
    Frame last_;
    std::vector<std::string> lines_;
};

}  // namespace app
