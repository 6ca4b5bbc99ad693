#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace engine {

// Root of a group of UI widgets. A screen canvas uses canvas units (the 1920x1080 reference canvas,
// origin at its centre) and lies over the world; a world-space canvas (a life bar over an enemy) is
// drawn with the world, at its sorting order.
class Canvas final : public BehaviourOf<Canvas> {
public:
    Canvas() : BehaviourOf(RenderRole::Canvas) {}

    bool worldSpace = false;
    int sortingOrder = 0;

private:
    friend class SceneRenderer;
    // A world-space canvas's place in the renderer's depth order of the last frame.
    mutable uint32_t depthRank_ = UINT32_MAX;
};

}  // namespace engine
