#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/ui/RaycastTarget.h"

namespace engine {

class Graphic;

// Calls `onClick(argument)` when the pointer is pressed and released on it. The pointer lands on the
// raycast graphic of its object (or a child), or on its own `size` when that is set.
class Button final : public BehaviourOf<Button>, public RaycastTarget {
public:
    static constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1.0f};
    static constexpr Color kDisabledTint{0.5f, 0.5f, 0.5f, 0.8f};

    std::function<void(int)> onClick;
    int argument = 0;
    bool interactable = true;
    Vec2 size;  // an own hit area in local units, for buttons without a graphic; zero: none
    Vec2 pivot{0.5f, 0.5f};
    // Shows the pressed and disabled looks; none: the graphic on this object.
    Ref<Graphic> targetGraphic;

    // The look follows the state once a frame.
    void update() override;
    void onDisable() override;
    Rect hitRect() const override { return rectAround(size, pivot); }

    // Calls the handler now, whatever the state: scripts and the event system use it.
    void click();
    // Interactable itself and under canvas groups that all are.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    // Held down by the pointer; set by the event system.
    void setPressed(bool pressed);

private:
    Graphic* target() const;
    void refreshLook() const;
    void applyLook(Color tint) const;

    bool pressed_ = false;
};

}  // namespace engine
