#pragma once

#include "engine/Behaviour.h"

// Marks one of the four screen-edge walls that roaming orbs bounce on.
class BulletWide final : public engine::BehaviourOf<BulletWide> {
public:
    int wide_index = 0;
    int wide_type = 0;  // 0 left or right (reverses x), 1 top or bottom (reverses y)
};
