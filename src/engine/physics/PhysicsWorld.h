#pragma once

namespace engine {

class Scene;

// Placeholder until the Box2D world lands.
class PhysicsWorld {
public:
    void step(Scene& scene, float dt) {
        (void)scene;
        (void)dt;
    }
};

}  // namespace engine
