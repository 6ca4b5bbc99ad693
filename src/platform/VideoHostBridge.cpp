/*
 * Answers the game's host calls with a timer: a reward call starts remaining_, advance() runs it
 * down and posts the success message, and drawOverlay() shows what is left.
 */
#include "platform/VideoHostBridge.h"

#include <cmath>
#include <string>

#include "engine/HostMessageQueue.h"

namespace platform {

void VideoHostBridge::call(std::string_view method, const std::vector<engine::HostValue>&) {
    if (method == names_.initSdk || method == names_.interstitial) return;
    if (method == names_.rewardVideo) {
        remaining_ = kRewardVideoSeconds;
        return;
    }
    throw engine::HostError("no such host method: " + std::string(method));
}

void VideoHostBridge::advance(float seconds, engine::HostMessageQueue& messages) {
    if (!isPlaying()) return;
    // The early return above and the reset to zero below make each finished video post once.
    remaining_ -= seconds;
    if (isPlaying()) return;
    remaining_ = 0.0f;
    messages.post({names_.receiver, names_.success, ""});
}

void VideoHostBridge::drawOverlay(engine::DrawList& list, engine::FontRasterizer* fonts) {
    if (!isPlaying()) return;
    // Rounded up, so 1.2 seconds left shows 2 and the countdown stays at 1 or more while playing.
    const std::string countdown = std::to_string(static_cast<int>(std::ceil(remaining_)));
    overlay_.draw(list, fonts, "奖励视频  " + countdown, "桌面版没有广告，视频视为已完整观看",
                  remaining_ / kRewardVideoSeconds);
}

}  // namespace platform
