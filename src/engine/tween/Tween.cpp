/*
 * Steps one tween from its start value to its end value. advance() uses up the delay, reads the
 * start value once, then eases between `from` and `to` and writes the result through apply().
 * Single-number properties travel in the x component of both vectors. The references are looked up
 * again at each use, so a vanished object is skipped instead of dereferenced.
 */
#include "engine/tween/Tween.h"

namespace engine {

bool Tween::hasTarget() const {
    switch (property) {
        case Property::Alpha:
            return static_cast<bool>(group);
        case Property::Value:
            // An empty owner counts as lost only if one was given; a value tween without an owner
            // can't lose its target.
            return !hasOwner || static_cast<bool>(owner);
        default:
            return static_cast<bool>(object);
    }
}

bool Tween::targets(const GameObject& target) const {
    if (object.get() == &target) return true;
    // A fade holds only its group, so it is matched through the object that group sits on.
    if (group && &group->gameObject() == &target) return true;
    return hasOwner && owner.get() == &target;
}

bool Tween::advance(float dt) {
    if (delay > 0.0f) {
        delay -= dt;
        if (delay > 0.0f) return false;
        // The part of the step beyond the delay still counts: with 0.1 s left and dt = 0.25, the
        // tween runs 0.15 s now.
        dt = -delay;
        delay = 0.0f;
    }
    if (!started) {
        readStart();
        started = true;
    }
    elapsed += dt;
    // A zero duration ends here on the first step, so the division below never sees zero.
    if (elapsed >= duration) {
        apply(to);
        return true;
    }
    float k = applyEase(ease, elapsed / duration);
    apply(from + (to - from) * k);
    return false;
}

void Tween::release() {
    setter = nullptr;
    completion = nullptr;
    object = nullptr;
    group = nullptr;
    owner = nullptr;
}

void Tween::readStart() {
    if (property == Property::Alpha) {
        if (CanvasGroup* g = group.get()) from.x = g->alpha;
        return;
    }
    GameObject* o = object.get();
    if (!o) return;  // a value tween: its start was given
    switch (property) {
        case Property::Position:
            from = o->position();
            break;
        case Property::LocalY:
            from.x = o->localPosition().y;
            break;
        case Property::Scale:
            from = o->localScale();
            break;
        case Property::Rotation:
            from.x = o->rotation();
            break;
        default:
            break;
    }
}

void Tween::apply(Vec3 value) {
    if (property == Property::Value) {
        if (setter) setter(value.x);
        return;
    }
    if (property == Property::Alpha) {
        if (CanvasGroup* g = group.get()) g->alpha = value.x;
        return;
    }
    GameObject* o = object.get();
    if (!o) return;
    switch (property) {
        case Property::Position:
            o->setPosition(value);
            break;
        case Property::LocalY: {
            Vec3 p = o->localPosition();
            p.y = value.x;
            o->setLocalPosition(p);
            break;
        }
        case Property::Scale:
            o->setLocalScale(value);
            break;
        case Property::Rotation:
            o->setRotation(value.x);
            break;
        default:
            break;
    }
}

}  // namespace engine
