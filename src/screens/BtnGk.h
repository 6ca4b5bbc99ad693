#pragma once

#include <array>

#include "core/SavedKey.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Tracked.h"

namespace engine {
class Image;
}

// A small stage of the campaign on the stage select: its stars once open, its lock, or the video mark
// of a stage that a watched video opens; pressing an open one selects it.
class BtnGk final : public engine::BehaviourOf<BtnGk> {
public:
    // The saved open states of a small stage.
    static constexpr int kLocked = 0;
    static constexpr int kByVideo = 1;
    static constexpr int kOpen = SavedKey::kSmallStageOpen;
    static constexpr engine::Color kStarEarned{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kStarMissing{0.0f, 0.0f, 0.0f, 1.0f};

    int btn_index = 0;
    engine::Ref<engine::GameObject> img_select;
    std::array<engine::Ref<engine::Image>, 3> img_star;
    engine::Ref<engine::GameObject> star_layout;
    engine::Ref<engine::GameObject> img_video;
    engine::Ref<engine::GameObject> img_lock;

    // Shows the saved state: locked and not pressable, open with its stars, or offered by a video.
    void init();
    void dealPress();
    void btnPress();
    void videoSuccess();

private:
    void setInteractable(bool interactable);
    void showStars();
};
