/*
 * Maps the feet's height to a sorting order: at 40 orders a unit, feet at y 1.5 give kFigure - 60
 * + bias.
 */
#include "scene/battle/DepthSort.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Renderable.h"
#include "scene/battle/BattleParts.h"

namespace scene {

void DepthSort::update() {
    engine::Renderable* r = target.get();
    if (!r) return;
    const float feet = gameObject().position().y - lift;
    r->sortingOrder =
        BattleParts::Order::kFigure - static_cast<int>(std::lround(feet * kOrdersPerUnit)) + bias;
}

}  // namespace scene
