#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Position, rotation (degrees, counter-clockwise) and scale of an object, composed level by level as
// GameObject::transformPoint does, but without trigonometry for unrotated levels: the physics sync
// reads thousands of these every step.
struct WorldPose {
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};

    bool operator==(const WorldPose&) const = default;
};

// Pose of `object` in the frame of `ancestor` (the world when null or not an ancestor).
WorldPose poseOf(const GameObject& object, const GameObject* ancestor = nullptr);

// The newest transform stamp of `object` and its ancestors: unchanged means the world pose is too.
uint64_t poseStampOf(const GameObject& object);

// The local position under `parent` whose world position is `world`.
Vec2 localPositionUnder(const GameObject* parent, Vec2 world);

}  // namespace engine
