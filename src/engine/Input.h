#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

enum class Key : uint8_t {
    Unknown,
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Space,
    Enter,
    Escape,
    Backspace,
    F3,
    F11,
    Count
};

// Key names as scripts write them: "W", "Up", "Escape", ...
Key keyFromName(std::string_view name);
std::string_view keyName(Key key);

// Plain input state of one frame, written by the platform at the frame's start. Pointer positions are
// in canvas units: the 1920x1080 reference canvas, origin at its centre, y up.
class Input {
public:
    static constexpr float kCanvasWidth = 1920.0f;
    static constexpr float kCanvasHeight = 1080.0f;

    // Clears what lasts one frame only (presses, releases, wheel).
    void beginFrame();

    void pointerDown(Vec2 canvasPos);
    void pointerMove(Vec2 canvasPos);
    void pointerUp(Vec2 canvasPos);
    void wheel(float delta) { wheel_ += delta; }
    void keyDown(Key key);
    void keyUp(Key key);
    void setGamepadStick(Vec2 stick) { gamepadStick_ = stick; }
    // Held by scripts and bots: the joystick reads this instead of the player while it is set.
    void setJoystickOverride(std::optional<Vec2> axes) { joystickOverride_ = axes; }
    // Losing window focus lets go of everything held.
    void releaseAll();

    bool isPointerHeld() const { return pointerHeld_; }
    bool wasPointerPressed() const { return pointerPressed_; }
    bool wasPointerReleased() const { return pointerReleased_; }
    Vec2 pointerPosition() const { return pointer_; }
    Vec2 pointerPressPosition() const { return pressPos_; }
    float wheelDelta() const { return wheel_; }
    bool isKeyHeld(Key key) const { return held_[static_cast<size_t>(key)]; }
    bool wasKeyPressed(Key key) const { return pressed_[static_cast<size_t>(key)]; }
    Vec2 gamepadStick() const { return gamepadStick_; }
    std::optional<Vec2> joystickOverride() const { return joystickOverride_; }
    // WASD and arrows as axes in [-1, 1].
    Vec2 keyboardAxes() const;

private:
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    Vec2 pointer_;
    Vec2 pressPos_;
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    float wheel_ = 0.0f;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> pressed_{};
    Vec2 gamepadStick_;
    std::optional<Vec2> joystickOverride_;
};

}  // namespace engine
