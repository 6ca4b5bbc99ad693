/*
 * Checks that the events an Input reports to its listener are enough to rebuild its state in a
 * second Input. Each case is a list of frames, and each frame is a function that feeds one Input;
 * the events heard are then applied to the other, and stateOf turns both into text for comparison.
 * Both inputs must begin every frame together, since presses and releases belong to a single
 * frame. A last test checks which events releaseAll and clear send.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Input.h"

using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::PadButton;

namespace {

// Everything a reader of the input can see.
std::string stateOf(const Input& in) {
    // State is compared as text so that a failure prints the differing pointer, key or stick. A
    // new getter on Input has to be added here, or the replay is not checked for it.
    std::ostringstream s;
    for (const engine::Pointer& p : in.pointers())
        s << "pointer " << p.id << " " << p.position.x << "," << p.position.y << " from " << p.pressPosition.x
          << "," << p.pressPosition.y << " " << p.held << p.pressed << p.released << "\n";
    s << "primary " << in.pointerPosition().x << "," << in.pointerPosition().y << " from "
      << in.pointerPressPosition().x << "," << in.pointerPressPosition().y << " " << in.isPointerHeld()
      << in.wasPointerPressed() << in.wasPointerReleased() << "\nwheel " << in.wheelDelta() << "\nkeys ";
    for (int k = 1; k < static_cast<int>(Key::Count); ++k)
        s << in.isKeyHeld(static_cast<Key>(k)) << in.wasKeyPressed(static_cast<Key>(k)) << " ";
    s << "\npad ";
    for (int b = 1; b < static_cast<int>(PadButton::Count); ++b)
        s << in.isPadButtonHeld(static_cast<PadButton>(b))
          << in.wasPadButtonPressed(static_cast<PadButton>(b));
    s << "\nstick " << in.gamepadStick().x << "," << in.gamepadStick().y << "\noverride ";
    // Nothing is written when there is no override, which keeps that state distinct from an
    // override of 0,0.
    if (in.joystickOverride()) s << in.joystickOverride()->x << "," << in.joystickOverride()->y;
    return s.str();
}

using Frame = std::function<void(Input&)>;

// Each entry of frames runs between one beginFrame and the next, on the recorded input alone.
struct Case {
    const char* name;
    std::vector<Frame> frames;
};

const Case kCases[] = {
    {"two fingers and the mouse, moved and let go in turns",
     {[](Input& in) {
          in.pointerDown(11, {-500, 0});
          in.pointerDown(22, {500, 0});
      },
      [](Input& in) {
          in.pointerMove(22, {600, 10});
          // Fractions would show a difference if positions were rounded to whole units on the way.
          in.pointerMove(11, {-450.25f, 1.0f / 3.0f});
          in.pointerUp(11, {-440, 0});
      },
      [](Input& in) {
          // This form takes no id and stands for the mouse, pressed while finger 22 is still down.
          in.pointerDown({1, 2});
          in.pointerUp(22, {610, 12});
      }}},
    {"a key and a pad button pressed and let go in one frame, a key held on",
     {[](Input& in) {
          in.keyDown(Key::Escape);
          // The key is up again by the end of the frame, so its press can be carried only by the
          // events, not by what is held.
          in.keyUp(Key::Escape);
          in.padButtonDown(PadButton::B);
          in.padButtonUp(PadButton::B);
          // W stays down, and the next frame sends keyDown for it again; both inputs must agree on
          // whether that counts as a press.
          in.keyDown(Key::W);
      },
      [](Input& in) { in.keyDown(Key::W); }}},
    {"the stick, the wheel and the joystick's override set and taken back",
     {[](Input& in) {
          in.setGamepadStick({0.25f, -1.0f});
          in.wheel(1.5f);
          // A second wheel move in the same frame, of opposite sign, has to combine in the replay
          // as it did in the recording.
          in.wheel(-0.5f);
          in.setJoystickOverride(engine::Vec2{1, 0});
      },
      [](Input& in) {
          in.setJoystickOverride(std::nullopt);
          in.setGamepadStick({});
      }}},
    {"focus lost while two fingers and a key are held",
     {[](Input& in) {
          in.pointerDown(11, {-500, 0});
          in.pointerDown(22, {500, 0});
          in.keyDown(Key::Left);
      },
      [](Input& in) {
          in.pointerMove(22, {520, 0});
          in.releaseAll();
      }}},
    {"cleared under a press, then pressed again",
     {[](Input& in) {
          in.pointerDown({100, 100});
          in.keyDown(Key::Space);
          // The clear falls between two presses, so the events must be replayed in their order:
          // moved to the end, it would wipe out the pad button too.
          in.clear();
          in.padButtonDown(PadButton::A);
      },
      [](Input& in) { in.clear(); }}},
};

}  // namespace

TEST(InputEvent, WhatAListenerHeardPlaysIntoAnotherInputTheSameStateEveryFrame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Input recorded;
        std::vector<InputEvent> heard;
        recorded.setListener([&heard](const InputEvent& e) { heard.push_back(e); });
        Input replayed;
        for (size_t frame = 0; frame < c.frames.size(); ++frame) {
            recorded.beginFrame();
            replayed.beginFrame();
            // Events of earlier frames are dropped, so each one is applied once.
            heard.clear();
            // The whole frame is recorded first and replayed afterwards; the states are compared
            // after each frame because a later one could hide a lost press.
            c.frames[frame](recorded);
            for (const InputEvent& e : heard)
                replayed.apply(e);
            EXPECT_EQ(stateOf(replayed), stateOf(recorded)) << "frame " << frame;
        }
    }
}

TEST(InputEvent, ALostFocusAndAClearAreHeardOnceAndTheListenerOutlivesTheClear) {
    Input in;
    std::vector<InputEvent::Kind> heard;
    in.setListener([&heard](const InputEvent& e) { heard.push_back(e.kind); });
    in.pointerDown(11, {0, 0});
    in.pointerDown(22, {1, 1});
    // Drops the two pointer presses, leaving just what releaseAll sends.
    heard.clear();
    // Two pointers are held, yet one event is expected: applying ReleaseAll does the releases
    // itself.
    in.releaseAll();
    EXPECT_EQ(heard, std::vector{InputEvent::Kind::ReleaseAll})
        << "its releases are its own, not extra events";
    in.clear();
    // A key pressed after the clear shows that the listener is still attached.
    in.keyDown(Key::A);
    EXPECT_EQ(heard, (std::vector{InputEvent::Kind::ReleaseAll, InputEvent::Kind::Clear,
                                  InputEvent::Kind::KeyDown}));
}
