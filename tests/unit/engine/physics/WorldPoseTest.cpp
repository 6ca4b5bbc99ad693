/*
 * Checks poseOf and localPositionUnder against the scene's own transforms. Chains of nested
 * objects are built from local values, the pose is compared with position(), rotation() and
 * lossyScale(), and a world point is turned into a local one and back. A separate test stops the
 * walk at a given ancestor.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/physics/WorldPose.h"

using namespace engine;

TEST(WorldPose, AgreesWithTheSceneTransformAndInvertsIt) {
    struct Level {
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    std::vector<std::vector<Level>> chains = {
        {{{1, 2}, 0, {1, 1, 1}}},
        {{{3, -2}, 30, {2, 2, 1}}, {{1, 1}, -45, {1, 1, 1}}},
        {{{0, 0}, 90, {1, -1, 1}}, {{2, 0}, 0, {0.5f, 3, 1}}, {{-1, 4}, 200, {1, 1, 1}}},
    };
    for (const auto& chain : chains) {
        Scene scene;
        GameObject* at = nullptr;
        for (const Level& l : chain) {
            // The previous object becomes the parent, so `at` ends on the deepest level, the one
            // compared.
            at = scene.createObject("o", at);
            at->setLocalPosition(l.position);
            at->setLocalRotation(l.rotation);
            at->setLocalScale(l.scale);
        }
        WorldPose pose = poseOf(*at);
        EXPECT_NEAR(pose.position.x, at->position().x, 1e-4f);
        EXPECT_NEAR(pose.position.y, at->position().y, 1e-4f);
        EXPECT_NEAR(pose.rotation, at->rotation(), 1e-4f);
        EXPECT_NEAR(pose.scale.x, at->lossyScale().x, 1e-5f);
        EXPECT_NEAR(pose.scale.y, at->lossyScale().y, 1e-5f);

        Vec2 local = localPositionUnder(at->parent(), {7, -3});
        at->setLocalPosition({local.x, local.y, 0});
        EXPECT_NEAR(at->position().x, 7, 1e-4f);
        EXPECT_NEAR(at->position().y, -3, 1e-4f);
    }
}

TEST(WorldPose, RelativeToAnAncestorStopsThere) {
    Scene scene;
    GameObject* body = scene.createObject("body");
    body->setLocalPosition({5, 5});
    body->setLocalRotation(90);
    GameObject* ring = scene.createObject("ring", body);
    ring->setLocalRotation(90);
    GameObject* blade = scene.createObject("blade", ring);
    blade->setLocalPosition({2, 0});
    // The ring's quarter turn carries (2, 0) to (0, 2) at rotation 90. Including the body would
    // give position (3, 5) and rotation 180 instead.
    WorldPose rel = poseOf(*blade, body);
    EXPECT_NEAR(rel.position.x, 0, 1e-5f);
    EXPECT_NEAR(rel.position.y, 2, 1e-5f);
    EXPECT_FLOAT_EQ(rel.rotation, 90);
}
