#include "scene/battle/GridLayout.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace scene {

void GridLayout::update() {
    arrange();
}

void GridLayout::arrange() {
    const int perRow = std::max(columns, 1);
    int index = 0;
    for (engine::GameObject* child : gameObject().children()) {
        // One on its way out leaves its place to the next this very frame.
        if (!child->activeSelf() || child->isDestroyRequested()) continue;
        const float column = static_cast<float>(index % perRow);
        const float row = static_cast<float>(index / perRow);
        child->setLocalPosition(engine::Vec3{column * cell.x, -row * cell.y, 0.0f});
        ++index;
    }
}

}  // namespace scene
