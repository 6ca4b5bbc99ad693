/*
 * Checks that a follow camera moves its camera to the target while keeping the view inside a
 * bounding area. Each test moves the hero, runs a single frame and compares the camera's world
 * position, so the full move has to happen within that frame. The limits are the bounds pulled in
 * by half the view, about 8.89 sideways and 5 upwards at the usual size. Bounds come from a
 * polygon set directly or from a collider's shape.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"

using namespace engine;

namespace {

constexpr float kHalfWidth = 5.0f * 16.0f / 9.0f;  // view of orthographic size 5

struct Fixture {
    Scene scene;
    GameObject* target = nullptr;
    Camera* camera = nullptr;
    FollowCamera* follow = nullptr;

    // With `onRig`, the follow camera sits on a parent of the camera, which is offset from the rig.
    explicit Fixture(bool onRig = false) {
        target = scene.createObject("hero");
        GameObject* holder = scene.createObject("rig");
        GameObject* camObject = holder;
        if (onRig) {
            camObject = scene.createObject("camera", holder);
            camObject->setLocalPosition({1, 0, -10});
        }
        camera = camObject->addComponent<Camera>();
        follow = holder->addComponent<FollowCamera>();
        follow->follow = target;
        follow->orthographicSize = 5.0f;
        // The tip at (25, 0) makes the bounding box 45 wide and 20 high, while the polygon itself
        // is narrower above and below the tip.
        follow->setBoundingPolygon({{-20, -10}, {20, -10}, {25, 0}, {20, 10}, {-20, 10}});
    }
    // Returns the camera's own position, not the rig's, since the two differ when the camera sits
    // on a child.
    Vec2 after(Vec2 heroAt) {
        target->setPosition(heroAt);
        scene.frame(0.02f);
        return camera->gameObject().position().xy();
    }
};

}  // namespace

TEST(FollowCamera, FollowsTheTargetAndKeepsTheViewInsideTheBounds) {
    struct Case {
        const char* name;
        Vec2 hero;
        Vec2 camera;
    } cases[] = {
        {"inside", {3, 2}, {3, 2}},
        {"past the right edge of the box", {30, 0}, {25 - kHalfWidth, 0}},
        {"past the bottom-left corner", {-30, -30}, {-20 + kHalfWidth, -10 + 5}},
        {"on the top edge", {0, 10}, {0, 5}},
    };
    // One fixture serves the whole table, so each case starts from where the last one left the
    // camera.
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 at = f.after(c.hero);
        // With the hero at (30, 0) the limit is 25 - 8.89 = 16.11. The view's right corners then
        // stick out of the slanted polygon, which shows that its box is what limits the view.
        EXPECT_NEAR(at.x, c.camera.x, 1e-4f);
        EXPECT_NEAR(at.y, c.camera.y, 1e-4f);
    }
}

TEST(FollowCamera, CentresOnAnAxisWhereTheBoundsAreSmallerThanTheView) {
    Fixture f;
    f.follow->orthographicSize = 8.0f;  // view 16 high, bounds 20 high, 45 wide
    f.follow->setBoundingPolygon({{-20, 0}, {0, 0}, {0, 12}, {-20, 12}});  // 12 high: too small
    Vec2 at = f.after({-100, 50});
    // The size is set on the follow component and must have reached the camera during the frame.
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 8.0f);
    EXPECT_NEAR(at.x, -10.0f, 1e-4f);  // 20 wide, view 28.4 wide: centred too
    EXPECT_NEAR(at.y, 6.0f, 1e-4f);
}

TEST(FollowCamera, OnARigPutsTheCameraItselfInBoundsAndKeepsDepth) {
    Fixture f(true);
    Vec2 at = f.after({30, 0});
    // The camera sits 1 to the right of the rig, so the rig itself has to stop at about 15.11 for
    // the camera to reach 16.11.
    EXPECT_NEAR(at.x, 25 - kHalfWidth, 1e-4f);
    EXPECT_FLOAT_EQ(f.camera->gameObject().position().z, -10.0f);
    // Without bounds or target it stays where it is.
    f.follow->setBoundingPolygon({});
    f.follow->follow = nullptr;
    f.target->setPosition({100, 100});
    f.scene.frame(0.02f);
    EXPECT_NEAR(f.camera->gameObject().position().x, 25 - kHalfWidth, 1e-4f);
}

TEST(FollowCamera, TakesItsBoundsFromAPolygonColliderWhereverItLies) {
    Fixture f;
    GameObject* ground = f.scene.createObject("ground");
    ground->setPosition({100, 0, 0});
    ground->setLocalScale({2, 1, 1});
    auto* poly = ground->addComponent<PolygonCollider2D>();
    poly->setTrigger(true);
    poly->setPoints({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    // The shape must win over the polygon set by the fixture, whose box contains the hero at (0,
    // 0) and would leave the camera there.
    f.follow->boundingShape = poly;
    Vec2 at = f.after({0, 0});
    EXPECT_NEAR(at.x, 80 + kHalfWidth, 1e-3f) << "the collider's world shape: x from 80 to 120";
    EXPECT_NEAR(at.y, 0, 1e-3f);
}
