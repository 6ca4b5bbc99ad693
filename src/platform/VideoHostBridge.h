#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/HostBridge.h"
#include "platform/VideoOverlay.h"

namespace engine {
class DrawList;
class FontRasterizer;
class HostMessageQueue;
}  // namespace engine

namespace platform {

// The host activity as the desktop plays it, which has no ads to show: a reward video is granted as
// watched after a short dark overlay that says so, and reports its success the way the Android host
// does, as a host message to the game's receiver; an interstitial shows nothing. A new video replaces
// one that is still playing.
class VideoHostBridge final : public engine::HostBridge {
public:
    static constexpr float kRewardVideoSeconds = 1.5f;

    // The host's methods as the game calls them, and where a watched reward video is reported.
    struct Names {
        std::string initSdk;
        std::string rewardVideo;
        std::string interstitial;
        std::string receiver;  // the scene object told
        std::string success;   // the message it is told
    };

    explicit VideoHostBridge(Names names) : names_(std::move(names)) {}

    // `initSdk` and `interstitial` succeed without doing anything; an unknown method throws
    // engine::HostError.
    void call(std::string_view method, const std::vector<engine::HostValue>& args) override;

    // Real seconds, so that a video plays out while the game's time stands still.
    void advance(float seconds, engine::HostMessageQueue& messages);
    bool isPlaying() const { return remaining_ > 0.0f; }
    // Over the whole canvas, after everything the game drew.
    void drawOverlay(engine::DrawList& list, engine::FontRasterizer* fonts);

private:
    Names names_;
    float remaining_ = 0.0f;  // seconds of the reward video playing now
    VideoOverlay overlay_;
};

}  // namespace platform
