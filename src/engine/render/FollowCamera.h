#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Tracked.h"

namespace engine {

class Camera;
class PolygonCollider2D;

// Keeps a camera on a target. It sits on the camera's object or on a rig above it; each frame update
// (after the target has moved in its steps) it moves its object so that the camera is at the target,
// then keeps the view inside the bounding box of the confining polygon, centring the view on an axis
// where the box is smaller than the view.
class FollowCamera final : public BehaviourOf<FollowCamera> {
public:
    float orthographicSize = 5.0f;  // handed to the camera every update, world units
    Ref<GameObject> follow;

    // A polygon collider whose shape confines the view, read every update (so it may move); it wins
    // over a polygon given by points.
    Ref<PolygonCollider2D> boundingShape;

    // World points of the confining polygon; an empty list removes the bound.
    void setBoundingPolygon(std::vector<Vec2> worldPoints);
    const std::optional<Rect>& bounds() const { return bounds_; }

    // What update() does, for a jump that must show at once.
    void reposition();
    void update() override;

private:
    Camera* camera() const;

    std::optional<Rect> bounds_;
};

}  // namespace engine
