#include "platform/VideoHostBridge.h"

#include <cmath>
#include <string>

#include "engine/HostMessageQueue.h"

namespace platform {

void VideoHostBridge::call(std::string_view method, const std::vector<engine::HostValue>&) {
    if (method == names_.initSdk) return;
    if (method == names_.rewardVideo) {
        play(kRewardVideoSeconds, true);
        return;
    }
    if (method == names_.interstitial) {
        play(kInterstitialSeconds, false);
        return;
    }
    throw engine::HostError("no such host method: " + std::string(method));
}

void VideoHostBridge::play(float seconds, bool rewarded) {
    length_ = seconds;
    remaining_ = seconds;
    rewarded_ = rewarded;
}

void VideoHostBridge::advance(float seconds, engine::HostMessageQueue& messages) {
    if (!isPlaying()) return;
    remaining_ -= seconds;
    if (isPlaying()) return;
    remaining_ = 0.0f;
    if (rewarded_) messages.post({names_.receiver, names_.success, ""});
}

void VideoHostBridge::drawOverlay(engine::DrawList& list, engine::FontRasterizer* fonts) {
    if (!isPlaying()) return;
    const std::string countdown = std::to_string(static_cast<int>(std::ceil(remaining_)));
    const float left = remaining_ / length_;
    if (rewarded_) {
        overlay_.draw(list, fonts, "奖励视频播放中  " + countdown,
                      "桌面版以此画面代替奖励视频，倒计时结束即视为完整观看", left);
        return;
    }
    overlay_.draw(list, fonts, "插屏广告  " + countdown, "桌面版以此画面代替插屏广告", left);
}

}  // namespace platform
