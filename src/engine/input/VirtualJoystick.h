#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Input;

// An on-screen stick with two axes in the unit disc. Sources, the first active one wins: the script
// override, a pointer drag that began on the joystick's rect, the gamepad stick, the keyboard axes.
// Of several pointers it follows the first that went down on it, until that one goes up; the others
// stay free for buttons. Place it low in its canvas so that buttons above it take the pointer first.
// When let go, the stick glides and fades back to its rest place.
class VirtualJoystick final : public BehaviourOf<VirtualJoystick, Graphic> {
public:
    static constexpr float kGamepadDeadZone = 0.15f;

    float radius = 120.0f;  // canvas units of full deflection
    bool floating = true;   // the base appears where the finger went down, else at the rect's centre
    float knobRadius = 50.0f;
    Color knobColor{1.0f, 1.0f, 1.0f, 0.85f};
    float idleAlpha = 0.4f;       // times the colour while nothing deflects it; 0 hides it then
    float returnSeconds = 0.25f;  // unscaled seconds of the glide back after a release
    // Where the idle base sits, in local units; none: the rect's centre.
    std::optional<Vec2> restPoint;
    SpritePtr baseSprite;  // none: a soft ring of flat shapes
    SpritePtr knobSprite;  // none: a flat disc

    VirtualJoystick();

    // Reads the input of this frame, whenever the event system and other behaviours run.
    void update() override;
    void onDisable() override;
    void draw(RenderContext& ctx) const override;

    // True while any source deflects it.
    bool isDragging() const { return axes_ != Vec2{}; }
    float horizontal() const { return axes_.x; }
    float vertical() const { return axes_.y; }
    Vec2 axes() const { return axes_; }
    // A finger or the mouse holds it, deflected or not.
    bool isHeldByPointer() const { return pointer_.has_value(); }
    // Canvas units: where the base and the knob are drawn this frame.
    Vec2 baseCenter() const;
    Vec2 knobCenter() const;

private:
    void trackPointer(const Input& input);
    void letGo();
    Vec2 readAxes(const Input& input) const;
    Vec2 restCenter() const;
    // 1 just after a release, falling to 0 when back at rest.
    float returnAmount() const;

    Vec2 axes_;
    std::optional<int64_t> pointer_;  // the id of the pointer that holds it
    Vec2 pointerAt_;
    Vec2 origin_;        // canvas units, where the held pointer's base is
    Vec2 releasedBase_;  // canvas units, where the base was let go, and the knob's offset from it
    Vec2 releasedKnob_;
    float returnLeft_ = 0.0f;
};

}  // namespace engine
