/*
 * Converts between an object's frame and those above it by walking the parent chain. poseOf()
 * climbs from the object, applying each ancestor's scale, rotation and position in that order;
 * localPositionUnder() recurses to the root first, then undoes the same steps in reverse on the
 * way back down.
 */
#include "engine/physics/WorldPose.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

WorldPose poseOf(const GameObject& object, const GameObject* ancestor) {
    Vec3 lp = object.localPosition();
    Vec3 ls = object.localScale();
    WorldPose pose{{lp.x, lp.y}, object.localRotation(), {ls.x, ls.y}};
    for (const GameObject* a = object.parent(); a && a != ancestor; a = a->parent()) {
        Vec3 s = a->localScale();
        if (s.x != 1.0f || s.y != 1.0f) {
            // Scale has to precede rotation: (1, 0) under scale (2, 1) and a 90 degree turn ends
            // at (0, 2), not (0, 1).
            pose.position = {pose.position.x * s.x, pose.position.y * s.y};
            pose.scale = {pose.scale.x * s.x, pose.scale.y * s.y};
        }
        float r = a->localRotation();
        if (r != 0.0f) {
            pose.position = pose.position.rotated(r);
            pose.rotation += r;
        }
        Vec3 p = a->localPosition();
        pose.position += Vec2{p.x, p.y};
    }
    return pose;
}

uint64_t poseStampOf(const GameObject& object) {
    uint64_t newest = 0;
    for (const GameObject* o = &object; o; o = o->parent())
        newest = std::max(newest, o->transformStamp());
    return newest;
}

Vec2 localPositionUnder(const GameObject* parent, Vec2 world) {
    if (!parent) return world;
    Vec2 inParent = localPositionUnder(parent->parent(), world);
    Vec3 p = parent->localPosition();
    Vec2 moved{inParent.x - p.x, inParent.y - p.y};
    float r = parent->localRotation();
    if (r != 0.0f) moved = moved.rotated(-r);
    Vec3 s = parent->localScale();
    if (s.x == 1.0f && s.y == 1.0f) return moved;
    // An axis scaled to zero has no inverse, so its coordinate becomes 0 instead of a division by
    // zero.
    return {s.x != 0.0f ? moved.x / s.x : 0.0f, s.y != 0.0f ? moved.y / s.y : 0.0f};
}

}  // namespace engine
