#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The settings panel, over the menu or the pause screen: the volume of the music and of the effects,
// each in steps from silent to full, saved at every step and heard at once. The sound button keeps
// switching all sound on and off; these set how loud it is while on.
class UI_Set final : public engine::BehaviourOf<UI_Set> {
public:
    // The two settings, by the index the panel's rows are built with.
    struct Row {
        static constexpr int kMusic = 0;
        static constexpr int kEffects = 1;
    };
    static constexpr int kRows = 2;

    std::array<engine::Ref<engine::Text>, kRows> txt_volume;   // "80%"
    std::array<engine::Ref<engine::Image>, kRows> img_volume;  // the bar, filled to the share

    void show();
    void dealUI();
    // One step down (0) or up (1) of the music; other values change nothing.
    void btnMusic(int index);
    void btnEffects(int index);
    void btnClose();

private:
    static int stepped(int volume, int index);
    void showRow(int row, int volume);
};
