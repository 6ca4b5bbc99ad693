/*
 * Turns script, pointer, gamepad and keyboard input into one vector in the unit disc and draws the
 * stick that shows it. An update runs the glide timer down, then claims or follows a pointer, then
 * computes the axes, in that order because the axes depend on where the pointer is now. A release
 * stores where the base and the knob were, and the drawing code blends from there to the rest
 * place as the timer falls to zero. Drawing changes none of this state.
 */
#include "engine/input/VirtualJoystick.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {

constexpr int kRingSegments = 40;

Vec2 clampToDisc(Vec2 v) {
    return v.lengthSquared() > 1.0f ? v.normalized() : v;
}

Quad flatQuad(const RenderContext& ctx, const Vec2 (&corners)[4], Color color) {
    Quad q;
    for (int i = 0; i < 4; ++i)
        q.corners[i] = ctx.view.apply(corners[i]);
    q.color = color.withAlpha(color.a * ctx.alpha);
    q.clip = ctx.clip;
    return q;
}

// `turn` counts segments, not degrees: with 40 segments, turn 10 is a quarter circle, or 90
// degrees.
Vec2 onCircle(Vec2 centre, float radius, float turn) {
    return centre + Vec2{radius, 0.0f}.rotated(360.0f * turn / kRingSegments);
}

// A flat ring around `centre`, in the units that ctx.view maps.
void addRing(const RenderContext& ctx, Vec2 centre, float inner, float outer, Color color) {
    if (color.a * ctx.alpha <= 0.0f || outer <= inner) return;
    for (int i = 0; i < kRingSegments; ++i) {
        float a = static_cast<float>(i), b = a + 1.0f;
        const Vec2 corners[4] = {onCircle(centre, inner, a), onCircle(centre, outer, a),
                                 onCircle(centre, outer, b), onCircle(centre, inner, b)};
        ctx.out.add(flatQuad(ctx, corners, color));
    }
}

// A flat disc as kites from the centre: no quad has two corners in one place, which some rasterizers
// draw badly.
void addDisc(const RenderContext& ctx, Vec2 centre, float radius, Color color) {
    if (color.a * ctx.alpha <= 0.0f || radius <= 0.0f) return;
    // Each kite spans two segments, so 20 of them close the disc. The segment count must stay
    // even, or the last kite would overlap the first.
    for (int i = 0; i < kRingSegments; i += 2) {
        float a = static_cast<float>(i);
        const Vec2 corners[4] = {centre, onCircle(centre, radius, a), onCircle(centre, radius, a + 1.0f),
                                 onCircle(centre, radius, a + 2.0f)};
        ctx.out.add(flatQuad(ctx, corners, color));
    }
}

}  // namespace

VirtualJoystick::VirtualJoystick() {
    size = {700.0f, 600.0f};
    color = {1.0f, 1.0f, 1.0f, 0.5f};
}

void VirtualJoystick::update() {
    const Input& input = scene().input();
    returnLeft_ = std::max(0.0f, returnLeft_ - scene().time().unscaledDeltaTime());
    trackPointer(input);
    axes_ = readAxes(input);
}

// Drops the pointer and the glide at once, so a stick that is enabled again starts at rest with
// zero axes.
void VirtualJoystick::onDisable() {
    pointer_.reset();
    axes_ = {};
    returnLeft_ = 0.0f;
}

void VirtualJoystick::trackPointer(const Input& input) {
    if (!pointer_) {
        for (const Pointer& p : input.pointers()) {
            if (!p.pressed || scene().ui().pressTargetOf(p.id) != &gameObject()) continue;
            pointer_ = p.id;
            // A floating base starts under the finger, so the press itself deflects nothing. With
            // a fixed base, a press away from the centre deflects at once.
            origin_ = floating ? p.pressPosition : restCenter();
            returnLeft_ = 0.0f;
            break;
        }
    }
    if (!pointer_) return;
    // The pointer can be missing from the input by now; the release then uses the last position
    // stored here.
    const Pointer* held = input.findPointer(*pointer_);
    if (held) pointerAt_ = held->position;
    if (!held || !held->held) letGo();
}

void VirtualJoystick::letGo() {
    releasedBase_ = origin_;
    // The knob's offset is kept in canvas units and held to the rim: with radius 120, a pull of
    // 240 to the right is stored as (120, 0).
    releasedKnob_ = radius > 0.0f ? clampToDisc((pointerAt_ - origin_) / radius) * radius : Vec2{};
    returnLeft_ = returnSeconds;
    pointer_.reset();
}

Vec2 VirtualJoystick::readAxes(const Input& input) const {
    // A script value wins even when it is zero, so it can hold the stick still against the other
    // sources.
    if (std::optional<Vec2> scripted = input.joystickOverride()) return clampToDisc(*scripted);
    if (pointer_) return radius > 0.0f ? clampToDisc((pointerAt_ - origin_) / radius) : Vec2{};
    Vec2 stick = input.gamepadStick();
    float length = stick.length();
    if (length > kGamepadDeadZone) {
        // Rescaled so that deflection starts from 0 at the edge of the dead zone.
        float amount = std::min(1.0f, (length - kGamepadDeadZone) / (1.0f - kGamepadDeadZone));
        // With a dead zone of 0.15, a raw length of 0.575 gives 0.425 / 0.85 = 0.5. The min above
        // keeps a reading longer than 1 inside the unit disc.
        return stick.normalized() * amount;
    }
    // Normalised so that a diagonal is no faster than a straight push: (1, 1) becomes about (0.71,
    // 0.71).
    return input.keyboardAxes().normalized();
}

Vec2 VirtualJoystick::restCenter() const {
    if (restPoint) return Affine2D::of(gameObject()).apply(*restPoint);
    return UiEventSystem::canvasCenterOf(gameObject());
}

float VirtualJoystick::returnAmount() const {
    if (pointer_ || returnSeconds <= 0.0f) return 0.0f;
    // Halfway through the glide t is 0.5 and the result 0.25, so three quarters of the way back is
    // already done. The clamp matters if returnSeconds is lowered during a glide.
    const float t = clamp01(returnLeft_ / returnSeconds);
    return t * t;  // eases in to the rest place
}

Vec2 VirtualJoystick::baseCenter() const {
    if (pointer_) return origin_;
    const Vec2 rest = restCenter();
    // The rest place is computed anew on each call, so the glide ends at the right place even if
    // the object moves meanwhile.
    return rest + (releasedBase_ - rest) * returnAmount();
}

Vec2 VirtualJoystick::knobCenter() const {
    // Any source moves the knob, not just a pointer. A deflection that starts during a glide takes
    // over the knob while the base goes on gliding.
    if (pointer_ || axes_ != Vec2{}) return baseCenter() + axes_ * radius;
    return baseCenter() + releasedKnob_ * returnAmount();
}

void VirtualJoystick::draw(RenderContext& ctx) const {
    // Drawn through a copy, so the fade below does not change the caller's alpha.
    RenderContext local = ctx;
    // A pointer resting at the centre gives zero axes, so it is checked separately to keep a held
    // stick at full strength.
    const bool active = isDragging() || pointer_;
    local.alpha *= active ? 1.0f : lerp(idleAlpha, 1.0f, returnAmount());
    if (local.alpha <= 0.0f) return;
    const Vec2 base = baseCenter();
    const Vec2 knob = knobCenter();
    Color ring = tintedColor();
    if (baseSprite) {
        local.drawSprite(baseSprite.get(), Affine2D::translate(base), {radius * 2.0f, radius * 2.0f},
                         {0.5f, 0.5f}, ring);
    } else {
        // A faint fill, a soft outer glow and a crisp rim.
        addDisc(local, base, radius, ring.withAlpha(ring.a * 0.25f));
        addRing(local, base, radius, radius + 10.0f, ring.withAlpha(ring.a * 0.3f));
        addRing(local, base, radius - 4.0f, radius, ring);
    }
    Color k = knobColor * stateTint;
    if (knobSprite) {
        local.drawSprite(knobSprite.get(), Affine2D::translate(knob), {knobRadius * 2.0f, knobRadius * 2.0f},
                         {0.5f, 0.5f}, k);
    } else {
        addRing(local, knob, knobRadius, knobRadius + 6.0f, k.withAlpha(k.a * 0.35f));
        addDisc(local, knob, knobRadius, k);
    }
}

}  // namespace engine
