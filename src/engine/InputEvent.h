#pragma once

#include <cstdint>
#include <optional>

#include "engine/Math.h"

namespace engine {

enum class Key : uint8_t;
enum class PadButton : uint8_t;

// One change made to the input of a frame, as Input's calls make it: what a recording keeps, and what
// plays it again into another Input exactly.
struct InputEvent {
    enum class Kind : uint8_t {
        PointerDown,  // id, at
        PointerMove,  // id, at
        PointerUp,    // id, at
        Wheel,        // amount
        KeyDown,      // key
        KeyUp,        // key
        Stick,        // at: the gamepad's stick
        PadDown,      // pad
        PadUp,        // pad
        Override,     // axes: the joystick's override, or none
        ReleaseAll,   // the window lost focus
        Clear,        // everything back to a fresh input (a video holds the player's presses)
    };

    Kind kind = Kind::Clear;
    int64_t id = 0;
    Vec2 at;
    float amount = 0.0f;
    Key key{};
    PadButton pad{};
    std::optional<Vec2> axes;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
