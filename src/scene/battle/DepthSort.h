#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Renderable;
}

namespace scene {

// Draws a figure in front of those standing behind it (higher on the slanted ground) by turning the
// height of its feet into its drawing order, once a frame after everything has moved.
class DepthSort final : public engine::BehaviourOf<DepthSort> {
public:
    static constexpr float kOrdersPerUnit = 40.0f;

    engine::Ref<engine::Renderable> target;
    float lift = 0.0f;  // how far above the feet the object sits, world units
    int bias = 0;       // a part worn in front of its figure

    void update() override;
};

}  // namespace scene
