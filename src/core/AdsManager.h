#pragma once

#include "core/SingletonBehaviour.h"

// The game's side of the host activity's ads: asks for interstitials and reward videos, and routes the
// host's report of a watched video to the screen that offered it.
class AdsManager final : public engine::BehaviourOf<AdsManager, SingletonBehaviour<AdsManager>> {
public:
    static inline int video_index = 0;  // the offer of the last reward video asked for

    static constexpr int kEndVideo = 10;
    static constexpr int kReliveVideo = 11;

    void ShowRewardVideo(int index);
    void showInser();
    void videoSuccess();

    // The host reports a watched video as the message "videoSuccess" to this object.
    void onHostMessage(std::string_view method, std::string_view message) override;
};
