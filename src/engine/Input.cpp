#include "engine/Input.h"

#include <string>

namespace engine {

namespace {
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Unknown", "W",     "A",     "S",      "D",         "Up", "Down", "Left",
    "Right",   "Space", "Enter", "Escape", "Backspace", "F3", "F11"};
}

Key keyFromName(std::string_view name) {
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return Key::Unknown;
}

std::string_view keyName(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

void Input::beginFrame() {
    pointerPressed_ = false;
    pointerReleased_ = false;
    wheel_ = 0.0f;
    pressed_.fill(false);
}

void Input::pointerDown(Vec2 canvasPos) {
    pointer_ = canvasPos;
    pressPos_ = canvasPos;
    pointerHeld_ = true;
    pointerPressed_ = true;
}

void Input::pointerMove(Vec2 canvasPos) {
    pointer_ = canvasPos;
}

void Input::pointerUp(Vec2 canvasPos) {
    pointer_ = canvasPos;
    if (!pointerHeld_) return;
    pointerHeld_ = false;
    pointerReleased_ = true;
}

void Input::keyDown(Key key) {
    auto i = static_cast<size_t>(key);
    if (!held_[i]) pressed_[i] = true;
    held_[i] = true;
}

void Input::keyUp(Key key) {
    held_[static_cast<size_t>(key)] = false;
}

void Input::releaseAll() {
    if (pointerHeld_) pointerUp(pointer_);
    held_.fill(false);
    gamepadStick_ = {};
}

Vec2 Input::keyboardAxes() const {
    Vec2 axes;
    if (isKeyHeld(Key::A) || isKeyHeld(Key::Left)) axes.x -= 1.0f;
    if (isKeyHeld(Key::D) || isKeyHeld(Key::Right)) axes.x += 1.0f;
    if (isKeyHeld(Key::S) || isKeyHeld(Key::Down)) axes.y -= 1.0f;
    if (isKeyHeld(Key::W) || isKeyHeld(Key::Up)) axes.y += 1.0f;
    return axes;
}

}  // namespace engine
