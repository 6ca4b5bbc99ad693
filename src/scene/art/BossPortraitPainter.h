#pragma once

#include "engine/render/Painter.h"

namespace scene {

// A stage's boss standing at rest, as the battle paints and rigs it (EnemyLooks::boss), put together
// into one picture for the stage select, facing left towards the stage list.
class BossPortraitPainter {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 540;

    static engine::Painter paint(int stage);
};

}  // namespace scene
