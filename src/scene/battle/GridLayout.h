#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace scene {

// Lines the active children of its object up in rows, left to right and downwards, as a layout group
// would: entries that come and go are placed without their owner knowing the layout.
class GridLayout final : public engine::BehaviourOf<GridLayout> {
public:
    engine::Vec2 cell{100.0f, 100.0f};  // local units from one child's origin to the next
    int columns = 1;

    void update() override;

private:
    void arrange();
};

}  // namespace scene
