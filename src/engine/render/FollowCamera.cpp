/*
 * Moves a rig so that its camera sits on a target and its view stays within a box. The steps in
 * reposition() depend on their order: the size is handed over before viewSize() is read, and the
 * jump to the target comes before the camera's centre is measured for confinement.
 */
#include "engine/render/FollowCamera.h"

#include <algorithm>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// The centre coordinate that keeps a view of half-extent `half` inside [lo, lo + size].
float confine(float centre, float half, float lo, float size) {
    // This also keeps the clamp's limits in order, which std::clamp requires. With lo 0 and half
    // 5, a size of 20 moves centre 2 to 5, while a size of 8 always gives 4.
    if (size <= 2.0f * half) return lo + size * 0.5f;
    return std::clamp(centre, lo + half, lo + size - half);
}

}  // namespace

void FollowCamera::setBoundingPolygon(std::vector<Vec2> worldPoints) {
    if (worldPoints.empty()) {
        bounds_.reset();
        return;
    }
    Vec2 lo = worldPoints.front(), hi = worldPoints.front();
    for (Vec2 p : worldPoints) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    bounds_ = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Camera* FollowCamera::camera() const {
    if (Camera* own = gameObject().getComponent<Camera>()) return own;
    return gameObject().getComponentInChildren<Camera>();
}

void FollowCamera::update() {
    reposition();
}

void FollowCamera::reposition() {
    Camera* cam = camera();
    if (cam) cam->orthographicSize = orthographicSize;
    GameObject& rig = gameObject();
    if (follow) {
        Vec3 at = rig.position();
        Vec2 target = follow->position().xy();
        rig.setPosition({target.x, target.y, at.z});
    }
    // The box is stored in bounds_, so it stays in force after boundingShape is unset, until
    // setBoundingPolygon() replaces or removes it.
    if (boundingShape) setBoundingPolygon(boundingShape->worldPoints());
    if (!cam || !bounds_) return;
    // The camera may sit off the rig's origin: move the rig by what the camera must move.
    Vec2 centre = cam->gameObject().position().xy();
    Vec2 half = cam->viewSize() * 0.5f;
    Vec2 confined{confine(centre.x, half.x, bounds_->x, bounds_->w),
                  confine(centre.y, half.y, bounds_->y, bounds_->h)};
    if (confined == centre) return;
    rig.setPosition(rig.position() + Vec3(confined - centre));
}

}  // namespace engine
