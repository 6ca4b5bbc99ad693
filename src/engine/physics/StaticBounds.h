#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/CrowdSolver.h"

class b2Fixture;
class b2World;

namespace engine {

class LayerMatrix;

// The static solid shapes round each agent that the world moves itself (the arena's rim): gathered
// once a step from Box2D's tree, then asked by the crowd's passes so that the agents settle against
// them. Agents far from every such shape gather none and cost nothing more.
class StaticBounds final : public CrowdSolver::Bounds {
public:
    // Starts a step's gathering for `agents` agents.
    void reset(size_t agents);
    // The static solid shapes on layers that meet `layer` within `reach` of `centre`, for agent
    // `agent`; returns whether there were any.
    bool gather(uint32_t agent, const b2World& world, const LayerMatrix& layers, Vec2 centre, float reach,
                int layer);

    Vec2 clear(uint32_t agent, Vec2 centre, float radius) override;

private:
    struct Span {
        uint32_t begin = 0;
        uint32_t end = 0;
    };
    std::vector<Span> spans_;  // by agent
    std::vector<const b2Fixture*> shapes_;
};

}  // namespace engine
