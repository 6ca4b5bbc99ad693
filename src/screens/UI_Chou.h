#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {
class Text;
}

// The draws of new martial arts: the ordinary kind paid with coins or a video, the premium kind with a
// video; under each, how many draws are left until the guaranteed one; the coins at hand. The popup
// performs the draw.
class UI_Chou final : public engine::BehaviourOf<UI_Chou> {
public:
    // The indices of btnChou.
    struct Draw {
        static constexpr int kCoins = 0;
        static constexpr int kVideo = 1;
        static constexpr int kPremiumVideo = 2;
    };
    static constexpr int kPrice = 200;  // coins of an ordinary draw

    engine::Ref<engine::Text> txt_chou_num0;
    engine::Ref<engine::Text> txt_chou_num1;
    // The balance, which the menu's own count under the screen cannot show: right as the draw pays.
    engine::Ref<engine::Text> txt_money;

    void show();
    void dealUI();
    void btnChou(int index);
    void btnClose();

    // The text under a kind whose counter stands at `counter`, with `prize` its guaranteed stars.
    static std::string counterText(int counter, const std::string& prize);
};
