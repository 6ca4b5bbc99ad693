#pragma once

#include <string>

#include "engine/Services.h"

namespace engine {
class GraphicsDevice;
class Input;
}  // namespace engine

namespace platform {

// One backend under the game: the desktop window, or the headless one. It owns every service it
// lends to the scene and outlives it.
class Platform {
public:
    virtual ~Platform() = default;

    virtual engine::Services services() = 0;
    virtual engine::GraphicsDevice& graphics() = 0;
    // Turns pending window events into input state; false once the player closed the window.
    virtual bool pumpEvents(engine::Input& input) = 0;
    // Real seconds since the previous call (the headless backend answers one 60th, always).
    virtual float frameSeconds() = 0;
    // Sleeps what is left of a frame at the target rate (the headless backend never sleeps).
    virtual void waitForNextFrame(int targetFrameRate) = 0;
};

}  // namespace platform
