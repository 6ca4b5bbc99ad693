/*
 * Checks the 2D affine transform and the camera's conversions between world, viewport and canvas
 * space, then how a scene picks its main camera. The conversion tests place a camera on a scene
 * object, work out by hand where known points must land, and run the mapping both ways where it
 * has an inverse. The main-camera tests change one candidate at a time and query again, so an
 * answer kept from an earlier query would show up as a failure.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

Camera* addCamera(Scene& scene, Vec2 at, float size, const char* name = "camera") {
    GameObject* o = scene.createObject(name);
    o->setPosition(at);
    auto* camera = o->addComponent<Camera>();
    camera->orthographicSize = size;
    return camera;
}

}  // namespace

TEST(Affine2D, ComposesRightToLeftAndInverts) {
    // The rightmost factor acts first: (1, 1) scales to (2, 5), turns to (-5, 2) and moves to (-2,
    // 0).
    Affine2D m = Affine2D::translate({3, -2}) * Affine2D::rotate(90) * Affine2D::scale(2, 5);
    expectNear(m.apply({1, 1}), {3 - 5, -2 + 2});
    expectNear(m.inverse().apply(m.apply({0.7f, -4})), {0.7f, -4});
    expectNear(Affine2D::scale(0, 1).inverse().apply({2, 2}), {2, 2});  // singular: identity, no NaN
}

TEST(Affine2D, OfObjectFollowsParentsWithAndWithoutRotation) {
    Scene scene;
    GameObject* parent = scene.createObject("p");
    parent->setLocalPosition({10, 0});
    parent->setLocalScale({2, 2, 1});
    GameObject* child = scene.createObject("c", parent);
    child->setLocalPosition({1, 0});
    expectNear(Affine2D::of(*child).apply({0, 0}), {12, 0});
    parent->setLocalRotation(90);
    // The point is at 1 + 1 = 2 in the parent's space, doubled to 4 by its scale, then turned from
    // the x axis onto y and moved by (10, 0).
    expectNear(Affine2D::of(*child).apply({1, 0}), {10, 4});
    expectNear(Affine2D::of(*child).apply({0, 0}), child->position().xy());
}

TEST(Camera, ViewportCornersAndCentre) {
    Scene scene;
    Camera* camera = addCamera(scene, {4, -3}, 6);
    // The orthographic size is half the view's height, so the half width follows from the 16:9
    // shape: about 10.67.
    float halfW = 6.0f * 16.0f / 9.0f;
    struct Case {
        Vec2 viewport;
        Vec2 world;
    } cases[] = {
        {{0.5f, 0.5f}, {4, -3}},       {{0, 0}, {4 - halfW, -3 - 6}}, {{1, 1}, {4 + halfW, -3 + 6}},
        {{1, 0}, {4 + halfW, -3 - 6}}, {{0, 1}, {4 - halfW, -3 + 6}},
    };
    for (const Case& c : cases) {
        expectNear(camera->viewportToWorld(c.viewport), c.world);
        expectNear(camera->worldToViewport(c.world), c.viewport);
    }
    Rect view = camera->viewRect();
    EXPECT_NEAR(view.w, 2 * halfW, 1e-3f);
    EXPECT_NEAR(view.h, 12.0f, 1e-3f);
}

TEST(Camera, WorldToCanvasMapsTheViewOntoTheReferenceCanvas) {
    Scene scene;
    Camera* camera = addCamera(scene, {1, 1}, 5);
    // The canvas origin is the centre of the view, and 540 / 5 gives 108 canvas units per world
    // unit.
    expectNear(camera->worldToCanvas(Vec2{1, 1}), {0, 0});
    expectNear(camera->worldToCanvas(Vec2{1, 6}), {0, 540});  // top edge of the view
    expectNear(camera->worldToCanvas(Vec2{1 + 5 * 16.0f / 9.0f, 1}), {960, 0});
    expectNear(camera->canvasToWorld({-960, -540}), camera->viewportToWorld({0, 0}));
    // The object's scale does not zoom; its rotation turns the view.
    camera->gameObject().setLocalScale({3, 3, 1});
    expectNear(camera->worldToCanvas(Vec2{1, 6}), {0, 540});
    camera->gameObject().setRotation(90);
    // The point still lies 5 units above the camera, but the turned camera's right axis now points
    // that way, so the 540 moves from y to x.
    expectNear(camera->worldToCanvas(Vec2{1, 6}), {540, 0});
}

TEST(Camera, MainIsFirstActiveEnabledInTreeOrderAndFollowsChanges) {
    Scene scene;
    // Asked before a camera exists, so that a remembered null would fail the queries below.
    EXPECT_EQ(Camera::main(scene), nullptr);
    Camera* first = addCamera(scene, {}, 5, "first");
    Camera* second = addCamera(scene, {}, 5, "second");
    scene.load();
    EXPECT_EQ(Camera::main(scene), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(scene), second);
    first->setEnabled(true);
    EXPECT_EQ(Camera::main(scene), first);
    first->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(scene), second);
    second->gameObject().destroy();
    // The destroyed camera is only required to be gone once a frame has run.
    scene.frame(0.02f);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

TEST(Camera, MainCacheBelongsToItsScene) {
    Scene a, b;
    Camera* inA = addCamera(a, {}, 5);
    Camera* inB = addCamera(b, {}, 5);
    a.load();
    b.load();
    // Both scenes are alive and queried in turn; one cache shared between them would hand the
    // first scene's camera to the second.
    EXPECT_EQ(Camera::main(a), inA);
    EXPECT_EQ(Camera::main(b), inB);
}
