#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

// One shape of a collider that lives on the physics world's grid rather than in Box2D, in its body's
// frame as a fixture's would be.
struct GridShape {
    b2CircleShape circle;
    b2PolygonShape polygon;
    bool isCircle = false;

    const b2Shape& shape() const {
        if (isCircle) return circle;
        return polygon;
    }
};

}  // namespace engine
