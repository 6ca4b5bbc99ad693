/*
 * Picks a scene's main camera and maps points between world, canvas and viewport. The choice is
 * cached per scene, and enabling or disabling a camera marks it stale. The conversions all rest on
 * worldToCanvas(), whose origin is the camera's position, so a change there carries through to the
 * inverse maps and viewRect().
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/render/MainCameraCache.h"

namespace engine {

namespace {

constexpr float kSmallestSize = 1e-4f;  // world units; keeps the maps invertible

// Depth first: an object's own camera wins over its children's, earlier children win over later
// ones, and an inactive object hides its whole subtree.
Camera* firstActiveCamera(const GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    if (auto* camera = object.getComponent<Camera>(); camera && camera->enabled()) return camera;
    for (GameObject* child : object.children())
        if (Camera* camera = firstActiveCamera(*child)) return camera;
    return nullptr;
}

}  // namespace

Camera* Camera::main(Scene& scene) {
    MainCameraCache& cache = MainCameraCache::of(scene);
    // While no camera is active the cached one stays null, so each call searches the tree again.
    if (cache.stale || !cache.camera || !cache.camera->isActiveAndEnabled()) {
        cache.camera = firstActiveCamera(scene.root());
        cache.stale = false;
    }
    return cache.camera.get();
}

void Camera::onEnable() {
    MainCameraCache::markStale(scene());
}

void Camera::onDisable() {
    if (hasScene()) MainCameraCache::markStale(scene());
}

float Camera::halfHeight() const {
    return std::max(orthographicSize, kSmallestSize);
}

const CanvasShape& Camera::canvas() const {
    static const CanvasShape kReference;
    return hasScene() ? scene().canvas() : kReference;
}

Vec2 Camera::viewSize() const {
    // orthographicSize is half the height: size 5 at aspect 1.5 shows 15 by 10 world units.
    return {2.0f * halfHeight() * canvas().aspect(), 2.0f * halfHeight()};
}

Rect Camera::viewRect() const {
    // All four corners are needed because a turned camera's view is not axis-aligned: a 10 by 10
    // view turned 45 degrees gives a rectangle about 14.1 on a side.
    Vec2 corners[4] = {viewportToWorld({0, 0}), viewportToWorld({1, 0}), viewportToWorld({1, 1}),
                       viewportToWorld({0, 1})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Affine2D Camera::worldToCanvas() const {
    const GameObject& object = gameObject();
    float unitsPerWorld = CanvasShape::kHeight * 0.5f / halfHeight();
    // The camera's own scale does not zoom: only orthographicSize does.
    Affine2D view = Affine2D::scale(unitsPerWorld, unitsPerWorld);
    float turn = object.rotation();
    if (turn != 0.0f) view = view * Affine2D::rotate(-turn);
    // The rightmost map applies first: move the camera to the origin, undo its turn, then scale.
    return view * Affine2D::translate(-object.position().xy());
}

Vec2 Camera::canvasToWorld(Vec2 canvas) const {
    return worldToCanvas().inverse().apply(canvas);
}

Vec2 Camera::viewportToWorld(Vec2 viewport) const {
    // Viewport (0.5, 0.5) is the canvas origin, hence the shift before scaling; worldToViewport()
    // undoes both steps in reverse.
    return canvasToWorld({(viewport.x - 0.5f) * canvas().width, (viewport.y - 0.5f) * CanvasShape::kHeight});
}

Vec2 Camera::worldToViewport(Vec2 world) const {
    const Vec2 at = worldToCanvas(world);
    return {at.x / canvas().width + 0.5f, at.y / CanvasShape::kHeight + 0.5f};
}

}  // namespace engine
