#pragma once

#include <string_view>

#include "core/AppStatics.h"
#include "core/SingletonBehaviour.h"

// The game's side of the host activity's ads: asks for interstitials and reward videos, and routes the
// host's report of a watched video to the screen that offered it.
class AdsManager final : public engine::BehaviourOf<AdsManager, SingletonBehaviour<AdsManager>> {
public:
    static inline int& video_index = AppStatics::current.video_index;
    static inline bool& video_pending = AppStatics::current.video_pending;

    // The host activity's methods, and this object's name and message by which it reports a watched
    // reward video.
    struct Host {
        static constexpr std::string_view kInitSdk = "initGameSDK";
        static constexpr std::string_view kRewardVideo = "showRewardVideoAD";
        static constexpr std::string_view kInterstitial = "ShowInterstitialAD";
        static constexpr std::string_view kReceiver = "AdsManager";
        static constexpr std::string_view kVideoSuccess = "videoSuccess";
        // The host could not play the video asked for (no ad loaded, no network, an error).
        static constexpr std::string_view kVideoFail = "videoFail";
    };
    // What the player is told, in the message box, when the video asked for cannot be played.
    static constexpr std::string_view kVideoFailNotice = "视频暂时无法播放，请稍后再试";

    static constexpr int kEndVideo = 10;
    static constexpr int kReliveVideo = 11;

    // Asks the host for reward video `index`; a call the host refuses tells the player so.
    void ShowRewardVideo(int index);
    void showInser();
    void videoSuccess();
    // The video asked for will not come: nothing is paid, the offer stays, and the player is told.
    void videoFail();

    // The host reports a watched video as Host::kVideoSuccess to this object, and one it could not
    // play as Host::kVideoFail.
    void onHostMessage(std::string_view method, std::string_view message) override;
};
