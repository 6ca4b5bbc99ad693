#pragma once

#include <memory>
#include <string_view>

#include "engine/Math.h"

namespace sim {

class BattleView;

// Steers the hero through the virtual joystick, one deflection (in the unit disc) per frame.
class Bot {
public:
    virtual ~Bot() = default;
    virtual engine::Vec2 steer(const BattleView& view) = 0;

    static constexpr std::string_view kNames = "idle or kite";
    // One of kNames; none for another name.
    static std::unique_ptr<Bot> make(std::string_view name);
};

}  // namespace sim
