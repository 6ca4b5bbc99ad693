#pragma once

#include "sim/Bot.h"

namespace sim {

// Never touches the joystick: the hero stands where the battle put him.
class IdleBot final : public Bot {
public:
    engine::Vec2 steer(const BattleView&) override { return {}; }
};

}  // namespace sim
