#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// The dialog most reward videos go through: says what the video gives, starts it, and runs the reward
// when the host reports it watched.
class UI_Video final : public engine::BehaviourOf<UI_Video> {
public:
    // The offers that go through the dialog, by the index the host activity is given.
    struct Offer {
        static constexpr int kOrdinaryDraw = 0;
        static constexpr int kPremiumDraw = 1;
        static constexpr int kLoadoutSlot = 2;
        static constexpr int kCultivationBonus = 3;
        static constexpr int kElixirPair = 4;  // two videos for one elixir; the dialog counts them
        static constexpr int kStage = 5;
        static constexpr int kSignIn = 12;
    };

    engine::Ref<engine::Text> txt_video;
    int video_index = 0;
    std::function<void()> video_action;

    void show(int t_index, std::function<void()> action);
    // 1 watch, 0 close.
    void btnVideo(int index);
    void videoSuccess();
};
