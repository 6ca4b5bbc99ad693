#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Input;

// An on-screen stick with two axes in the unit disc. Sources, the first active one wins: the script
// override, a pointer drag that began on the joystick's rect, the gamepad stick, the keyboard axes.
// Place it low in its canvas so that buttons above it take the pointer first.
class VirtualJoystick final : public BehaviourOf<VirtualJoystick, Graphic> {
public:
    static constexpr float kGamepadDeadZone = 0.15f;

    float radius = 120.0f;  // canvas units of full deflection
    bool floating = true;   // the base appears where the finger went down, else at the rect's centre
    float knobRadius = 50.0f;
    Color knobColor{1.0f, 1.0f, 1.0f, 0.85f};
    float idleAlpha = 0.4f;  // times the colour while nothing deflects it; 0 hides it then
    SpritePtr baseSprite;    // none: a soft ring of flat shapes
    SpritePtr knobSprite;    // none: a flat disc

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
    bool isHeldByPointer() const { return pointerHeld_; }

private:
    void trackPointer(const Input& input);
    Vec2 readAxes(const Input& input) const;
    Vec2 restCenter() const;

    Vec2 axes_;
    bool pointerHeld_ = false;
    Vec2 origin_;  // canvas units, where the held pointer's base is
};

}  // namespace engine
