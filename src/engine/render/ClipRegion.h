#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// A behaviour whose object shows its screen-canvas descendants only inside a rectangle (a scrolling
// list's viewport). The scene renderer intersects nested regions and hands the result to each
// renderable in RenderContext::clip.
class ClipRegion : public Behaviour {
public:
    ClipRegion() : Behaviour(RenderRole::ClipRegion) {}

    // The visible rectangle in canvas units.
    virtual Rect clipRect() const = 0;
};

}  // namespace engine
