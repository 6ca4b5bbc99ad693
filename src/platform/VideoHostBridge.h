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

// The host activity as the desktop plays it, so that reward offers can be tried without a phone: an ad
// is a few seconds of a dark overlay with a countdown. A reward video that runs out reports its success
// the way the Android host does, as a host message to the game's receiver. A new ad replaces one that
// is still playing.
class VideoHostBridge final : public engine::HostBridge {
public:
    static constexpr float kRewardVideoSeconds = 3.0f;
    static constexpr float kInterstitialSeconds = 1.5f;

    // The host's methods as the game calls them, and where a watched reward video is reported.
    struct Names {
        std::string initSdk;
        std::string rewardVideo;
        std::string interstitial;
        std::string receiver;  // the scene object told
        std::string success;   // the message it is told
    };

    explicit VideoHostBridge(Names names) : names_(std::move(names)) {}

    // `initSdk` succeeds without doing anything; an unknown method throws engine::HostError.
    void call(std::string_view method, const std::vector<engine::HostValue>& args) override;

    // Real seconds, so that an ad plays out while the game's time stands still.
    void advance(float seconds, engine::HostMessageQueue& messages);
    bool isPlaying() const { return remaining_ > 0.0f; }
    // Over the whole canvas, after everything the game drew.
    void drawOverlay(engine::DrawList& list, engine::FontRasterizer* fonts);

private:
    void play(float seconds, bool rewarded);

    Names names_;
    float length_ = 0.0f;     // seconds of the ad playing now
    float remaining_ = 0.0f;  // seconds
    bool rewarded_ = false;
    VideoOverlay overlay_;
};

}  // namespace platform
