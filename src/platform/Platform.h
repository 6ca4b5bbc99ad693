#pragma once

#include <string>

#include "engine/Services.h"

#include "engine/render/Letterbox.h"

namespace engine {
class GraphicsDevice;
class Input;
}  // namespace engine

namespace platform {

// How frames follow the wall clock.
enum class FramePacing {
    Real,   // each frame as long as it really took, the rate capped at the target
    Fixed,  // each frame one 60th of a second of game time, run as fast as the machine goes
};

// One backend under the game: the desktop window, or the headless one. It owns every service it
// lends to the scene and outlives it.
class Platform {
public:
    static constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

    virtual ~Platform() = default;

    virtual engine::Services services() = 0;
    virtual engine::GraphicsDevice& graphics() = 0;
    // Where the canvas lies in the window (or the offscreen picture) now: its width follows the shape.
    virtual engine::Letterbox letterbox() const = 0;
    // Turns pending window events into input state; false once the player closed the window.
    virtual bool pumpEvents(engine::Input& input) = 0;
    // Real seconds since the previous call; kFixedFrameSeconds under fixed pacing (the headless
    // backend's, always).
    virtual float frameSeconds() = 0;
    // Sleeps what is left of a frame at the target rate; never under fixed pacing.
    virtual void waitForNextFrame(int targetFrameRate) = 0;
    // Once, after the first frame: opens what that frame need not wait for (the sound device, the
    // gamepads). Sounds made before it are silent on a device that opens here.
    virtual void openAfterFirstFrame() {}
};

}  // namespace platform
