#include "engine/Input.h"

#include <string>

namespace engine {

namespace {
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Unknown", "W",     "A",     "S",      "D",         "Up", "Down", "Left",
    "Right",   "Space", "Enter", "Escape", "Backspace", "F3", "F5",   "F11"};
}

Key keyFromName(std::string_view name) {
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return Key::Unknown;
}

std::string_view keyName(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

namespace {
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kPadButtonNames = {
    "Unknown", "A", "B", "X", "Y", "Back", "Start"};
}  // namespace

PadButton padButtonFromName(std::string_view name) {
    for (size_t i = 1; i < kPadButtonNames.size(); ++i)
        if (kPadButtonNames[i] == name) return static_cast<PadButton>(i);
    return PadButton::Unknown;
}

void Input::beginFrame() {
    pointerPressed_ = false;
    pointerReleased_ = false;
    wheel_ = 0.0f;
    pressed_.fill(false);
    padPressed_.fill(false);
    std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
    for (Pointer& p : pointers_)
        p.pressed = p.released = false;
}

Pointer* Input::slotOf(int64_t id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

const Pointer* Input::findPointer(int64_t id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::pointerDown(int64_t id, Vec2 canvasPos) {
    Pointer* p = slotOf(id);
    if (!p) {
        if (pointers_.size() >= kMaxPointers) return;
        p = &pointers_.emplace_back();
        p->id = id;
    }
    p->position = p->pressPosition = canvasPos;
    p->held = p->pressed = true;
    if (pointerHeld_ && primary_ != id) return;
    primary_ = id;
    pointer_ = canvasPos;
    pressPos_ = canvasPos;
    pointerHeld_ = true;
    pointerPressed_ = true;
}

void Input::pointerMove(int64_t id, Vec2 canvasPos) {
    if (Pointer* p = slotOf(id); p && p->held) p->position = canvasPos;
    // A hovering mouse moves the primary position too, for the wheel.
    if (id == primary_ || !pointerHeld_) pointer_ = canvasPos;
}

void Input::pointerUp(int64_t id, Vec2 canvasPos) {
    if (Pointer* p = slotOf(id); p && p->held) {
        p->position = canvasPos;
        p->held = false;
        p->released = true;
    }
    if (id != primary_ && pointerHeld_) return;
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

void Input::padButtonDown(PadButton button) {
    auto i = static_cast<size_t>(button);
    if (!padHeld_[i]) padPressed_[i] = true;
    padHeld_[i] = true;
}

void Input::padButtonUp(PadButton button) {
    padHeld_[static_cast<size_t>(button)] = false;
}

bool Input::wasBackPressed() const {
    return wasKeyPressed(Key::Escape) || wasPadButtonPressed(PadButton::B) ||
           wasPadButtonPressed(PadButton::Back);
}

void Input::releaseAll() {
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].held) pointerUp(pointers_[i].id, pointers_[i].position);
    held_.fill(false);
    padHeld_.fill(false);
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
