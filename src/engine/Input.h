#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/InputEvent.h"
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
    F5,
    F11,
    Count
};

// Key names as scripts write them: "W", "Up", "Escape", ...
Key keyFromName(std::string_view name);
std::string_view keyName(Key key);

// The buttons of a gamepad that the game reads, by their place on a standard pad (A the bottom one,
// B the right one).
enum class PadButton : uint8_t { Unknown, A, B, X, Y, Back, Start, Count };

// Pad button names as scripts write them: "A", "B", "Back", ...
PadButton padButtonFromName(std::string_view name);
std::string_view padButtonName(PadButton button);
// One finger or the mouse, from the frame it went down to the frame it went up.
struct Pointer {
    int64_t id = 0;
    Vec2 position;
    Vec2 pressPosition;
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
};

// Plain input state of one frame, written by the platform at the frame's start. Pointer positions are
// in canvas units (CanvasShape: 1080 tall, as wide as the window's shape, origin at its centre, y up).
//
// Several pointers may be down at once, each under the id the platform gives it. The single-pointer
// calls and reads stand for the primary pointer: the one that went down while no other was held, until
// it goes up (a mouse, or the first finger of a touch).
class Input {
public:
    static constexpr int64_t kMousePointer = -1;
    // Fingers beyond this many at once are ignored until one lifts.
    static constexpr size_t kMaxPointers = 10;

    // Clears what lasts one frame only (presses, releases, wheel) and forgets pointers that went up.
    void beginFrame();

    void pointerDown(Vec2 canvasPos) { pointerDown(kMousePointer, canvasPos); }
    void pointerMove(Vec2 canvasPos) { pointerMove(kMousePointer, canvasPos); }
    void pointerUp(Vec2 canvasPos) { pointerUp(kMousePointer, canvasPos); }
    void pointerDown(int64_t id, Vec2 canvasPos);
    void pointerMove(int64_t id, Vec2 canvasPos);
    void pointerUp(int64_t id, Vec2 canvasPos);
    void wheel(float delta);
    void keyDown(Key key);
    void keyUp(Key key);
    void setGamepadStick(Vec2 stick);
    void padButtonDown(PadButton button);
    void padButtonUp(PadButton button);
    // Held by scripts and bots: the joystick reads this instead of the player while it is set.
    void setJoystickOverride(std::optional<Vec2> axes);
    // Losing window focus lets go of everything held.
    void releaseAll();
    // Back to a fresh input, as if nothing had ever been pressed; the listener stays.
    void clear();

    // Hears every change above as it is made, in order (a recording of the run); none: nobody.
    using Listener = std::function<void(const InputEvent&)>;
    void setListener(Listener listener) { listener_ = std::move(listener); }
    // Makes the change that `event` describes, as the call it stands for would.
    void apply(const InputEvent& event);

    bool isPointerHeld() const { return pointerHeld_; }
    bool wasPointerPressed() const { return pointerPressed_; }
    bool wasPointerReleased() const { return pointerReleased_; }
    Vec2 pointerPosition() const { return pointer_; }
    Vec2 pointerPressPosition() const { return pressPos_; }
    // Every pointer held now or let go this frame, in the order they went down.
    std::span<const Pointer> pointers() const { return pointers_; }
    // The pointer of that id held now or let go this frame; null otherwise.
    const Pointer* findPointer(int64_t id) const;
    float wheelDelta() const { return wheel_; }
    bool isKeyHeld(Key key) const { return held_[static_cast<size_t>(key)]; }
    bool wasKeyPressed(Key key) const { return pressed_[static_cast<size_t>(key)]; }
    Vec2 gamepadStick() const { return gamepadStick_; }
    bool isPadButtonHeld(PadButton button) const { return padHeld_[static_cast<size_t>(button)]; }
    bool wasPadButtonPressed(PadButton button) const { return padPressed_[static_cast<size_t>(button)]; }
    // The one "go back" of every device this frame: Escape (a phone's back key arrives as it), or the
    // gamepad's B or Back.
    bool wasBackPressed() const;
    std::optional<Vec2> joystickOverride() const { return joystickOverride_; }
    // WASD and arrows as axes in [-1, 1].
    Vec2 keyboardAxes() const;

private:
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    Pointer* slotOf(int64_t id);
    void letGo(int64_t id, Vec2 canvasPos);
    void note(const InputEvent& event) const {
        if (listener_) listener_(event);
    }

    std::vector<Pointer> pointers_;
    int64_t primary_ = kMousePointer;
    Vec2 pointer_;
    Vec2 pressPos_;
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    float wheel_ = 0.0f;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> pressed_{};
    static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
    std::array<bool, kPadButtons> padHeld_{};
    std::array<bool, kPadButtons> padPressed_{};
    Vec2 gamepadStick_;
    std::optional<Vec2> joystickOverride_;
    Listener listener_;
};

}  // namespace engine
