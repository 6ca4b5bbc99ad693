#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

class ImgDaySign;

// The daily sign-in: one free reward a day and one more for watching a video, each the next of its
// own sequence of day tiles.
class UI_Sign final : public engine::BehaviourOf<UI_Sign> {
public:
    std::vector<engine::Ref<ImgDaySign>> img_day_sign;

    void show();
    void dealUI();
    // Refreshes the menu's sign-in marker, then closes.
    void btnClose();
};
