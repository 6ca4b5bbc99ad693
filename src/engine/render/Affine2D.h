#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

// 2x3 affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (this * o)(p) = this(o(p))
    Affine2D operator*(const Affine2D& o) const {
        Affine2D m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        return m;
    }
    Affine2D inverse() const {
        float det = a * d - b * c;
        if (det == 0.0f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine2D translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D rotate(float degrees) {
        Vec2 x = Vec2{1, 0}.rotated(degrees);
        return {x.x, x.y, -x.y, x.x, 0, 0};
    }
    // Local-to-world map of a scene object: its local position, rotation and scale through its parents.
    static Affine2D of(const GameObject& object) {
        Vec3 s = object.localScale();
        Affine2D local = scale(s.x, s.y);
        // Most objects are not turned: spare the trigonometry.
        if (object.localRotation() != 0.0f) local = rotate(object.localRotation()) * local;
        local.tx = object.localPosition().x;
        local.ty = object.localPosition().y;
        return object.parent() ? of(*object.parent()) * local : local;
    }
};

}  // namespace engine
