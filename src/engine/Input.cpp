/*
 * Turns a stream of input changes into state that can be read for one frame. Each change call
 * first passes an InputEvent to the listener through note() and then alters the state, so apply()
 * can feed the same events into another Input and reach the same result. Held flags last until the
 * matching up call, while pressed and released flags last until beginFrame(). That call must
 * therefore come before the frame's changes, or it would wipe them unread.
 */
#include "engine/Input.h"

#include <string>

namespace engine {

namespace {
// Indexed by the Key value, so the order here must follow the enum: Key::W is 1 and finds "W".
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Unknown", "W",     "A",     "S",      "D",         "Up", "Down", "Left",
    "Right",   "Space", "Enter", "Escape", "Backspace", "F3", "F5",   "F11"};
}

namespace {

InputEvent eventOf(InputEvent::Kind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}

InputEvent pointerEvent(InputEvent::Kind kind, int64_t id, Vec2 at) {
    InputEvent e = eventOf(kind);
    e.id = id;
    e.at = at;
    return e;
}

InputEvent keyEvent(InputEvent::Kind kind, Key key) {
    InputEvent e = eventOf(kind);
    e.key = key;
    return e;
}

InputEvent padEvent(InputEvent::Kind kind, PadButton pad) {
    InputEvent e = eventOf(kind);
    e.pad = pad;
    return e;
}

}  // namespace

// The match is exact and case-sensitive: "Up" gives Key::Up, "up" gives Key::Unknown.
Key keyFromName(std::string_view name) {
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return Key::Unknown;
}

// The key must be below Key::Count, since the index is not checked.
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

std::string_view padButtonName(PadButton button) {
    return kPadButtonNames[static_cast<size_t>(button)];
}

void Input::beginFrame() {
    pointerPressed_ = false;
    pointerReleased_ = false;
    wheel_ = 0.0f;
    pressed_.fill(false);
    padPressed_.fill(false);
    // A pointer let go last frame was kept until now so that readers could see its released flag.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
    for (Pointer& p : pointers_)
        p.pressed = p.released = false;
}

// The result points into pointers_, so it is good only until an entry is added or erased.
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
    note(pointerEvent(InputEvent::Kind::PointerDown, id, canvasPos));
    Pointer* p = slotOf(id);
    if (!p) {
        // With no slot free the press changes nothing here, though the listener has already heard
        // it.
        if (pointers_.size() >= kMaxPointers) return;
        p = &pointers_.emplace_back();
        p->id = id;
    }
    p->position = p->pressPosition = canvasPos;
    p->held = p->pressed = true;
    // A further finger fills its own slot but leaves the primary state alone. With finger 5 down
    // first and 7 second, primary_ stays 5; when 5 lifts, 7 is not promoted, and the next press
    // becomes primary.
    if (pointerHeld_ && primary_ != id) return;
    primary_ = id;
    pointer_ = canvasPos;
    pressPos_ = canvasPos;
    pointerHeld_ = true;
    pointerPressed_ = true;
}

void Input::pointerMove(int64_t id, Vec2 canvasPos) {
    note(pointerEvent(InputEvent::Kind::PointerMove, id, canvasPos));
    // A hovering mouse has no held slot, so its moves reach only the primary position below.
    if (Pointer* p = slotOf(id); p && p->held) p->position = canvasPos;
    // A hovering mouse moves the primary position too, for the wheel.
    if (id == primary_ || !pointerHeld_) pointer_ = canvasPos;
}

void Input::pointerUp(int64_t id, Vec2 canvasPos) {
    note(pointerEvent(InputEvent::Kind::PointerUp, id, canvasPos));
    letGo(id, canvasPos);
}

// Shared by pointerUp() and releaseAll(), and it does not call note() itself. Otherwise one loss
// of focus would be recorded as several events, and a replay would release the pointers twice.
void Input::letGo(int64_t id, Vec2 canvasPos) {
    if (Pointer* p = slotOf(id); p && p->held) {
        p->position = canvasPos;
        p->held = false;
        p->released = true;
    }
    if (id != primary_ && pointerHeld_) return;
    pointer_ = canvasPos;
    // With no primary held, a late release still moves the position but must not report a second
    // primary release.
    if (!pointerHeld_) return;
    pointerHeld_ = false;
    pointerReleased_ = true;
}

void Input::wheel(float delta) {
    InputEvent e = eventOf(InputEvent::Kind::Wheel);
    e.amount = delta;
    note(e);
    // Deltas add up within the frame: 1 and then 0.5 read as 1.5.
    wheel_ += delta;
}

void Input::setGamepadStick(Vec2 stick) {
    note(pointerEvent(InputEvent::Kind::Stick, 0, stick));
    gamepadStick_ = stick;
}

void Input::setJoystickOverride(std::optional<Vec2> axes) {
    InputEvent e = eventOf(InputEvent::Kind::Override);
    e.axes = axes;
    note(e);
    joystickOverride_ = axes;
}

void Input::keyDown(Key key) {
    note(keyEvent(InputEvent::Kind::KeyDown, key));
    auto i = static_cast<size_t>(key);
    // A repeated down call for a key already held is no new press, so auto-repeat does not set the
    // flag again.
    if (!held_[i]) pressed_[i] = true;
    held_[i] = true;
}

void Input::keyUp(Key key) {
    note(keyEvent(InputEvent::Kind::KeyUp, key));
    // The pressed flag stays, so a key tapped down and up within one frame is still seen as
    // pressed.
    held_[static_cast<size_t>(key)] = false;
}

void Input::padButtonDown(PadButton button) {
    note(padEvent(InputEvent::Kind::PadDown, button));
    auto i = static_cast<size_t>(button);
    if (!padHeld_[i]) padPressed_[i] = true;
    padHeld_[i] = true;
}

void Input::padButtonUp(PadButton button) {
    note(padEvent(InputEvent::Kind::PadUp, button));
    padHeld_[static_cast<size_t>(button)] = false;
}

bool Input::wasBackPressed() const {
    return wasKeyPressed(Key::Escape) || wasPadButtonPressed(PadButton::B) ||
           wasPadButtonPressed(PadButton::Back);
}

// Each held pointer is released where it was last seen. Presses already made this frame, the wheel
// and the joystick override are left as they are.
void Input::releaseAll() {
    note(eventOf(InputEvent::Kind::ReleaseAll));
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].held) letGo(pointers_[i].id, pointers_[i].position);
    held_.fill(false);
    padHeld_.fill(false);
    gamepadStick_ = {};
}

void Input::clear() {
    note(eventOf(InputEvent::Kind::Clear));
    // The assignment below replaces every member, so the listener is moved out first and put back
    // afterwards. The event is noted before that, while the listener is still in place.
    Listener listener = std::move(listener_);
    *this = Input{};
    listener_ = std::move(listener);
}

// Goes through the public calls, so this Input's own listener hears replayed events as well.
void Input::apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::PointerDown:
            return pointerDown(e.id, e.at);
        case Kind::PointerMove:
            return pointerMove(e.id, e.at);
        case Kind::PointerUp:
            return pointerUp(e.id, e.at);
        case Kind::Wheel:
            return wheel(e.amount);
        case Kind::KeyDown:
            return keyDown(e.key);
        case Kind::KeyUp:
            return keyUp(e.key);
        case Kind::Stick:
            return setGamepadStick(e.at);
        case Kind::PadDown:
            return padButtonDown(e.pad);
        case Kind::PadUp:
            return padButtonUp(e.pad);
        case Kind::Override:
            return setJoystickOverride(e.axes);
        case Kind::ReleaseAll:
            return releaseAll();
        case Kind::Clear:
            return clear();
    }
}

// Opposite keys cancel to 0, and W with Up still counts once. The result is not normalised: W and
// D together give {1, 1}, whose length is about 1.41.
Vec2 Input::keyboardAxes() const {
    Vec2 axes;
    if (isKeyHeld(Key::A) || isKeyHeld(Key::Left)) axes.x -= 1.0f;
    if (isKeyHeld(Key::D) || isKeyHeld(Key::Right)) axes.x += 1.0f;
    if (isKeyHeld(Key::S) || isKeyHeld(Key::Down)) axes.y -= 1.0f;
    if (isKeyHeld(Key::W) || isKeyHeld(Key::Up)) axes.y += 1.0f;
    return axes;
}

}  // namespace engine
