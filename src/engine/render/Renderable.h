#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A behaviour that paints. The scene renderer calls draw() once a frame for every active and enabled
// renderable: world ones (sprite renderers, armatures, world-space canvases) ordered by sorting order,
// then screen canvases on top in tree order.
class Renderable : public Behaviour {
public:
    Renderable() : Behaviour(RenderRole::Renderable) {}

    int sortingOrder = 0;

    virtual void draw(RenderContext& ctx) const = 0;
    // World-space box of what draw() paints, so the renderer can skip it off screen; none: always drawn.
    virtual std::optional<Rect> worldBounds() const { return std::nullopt; }
};

}  // namespace engine
