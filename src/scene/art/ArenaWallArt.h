#pragma once

#include "engine/render/Painter.h"

namespace scene {

// The arena's edge painted into a stage's ground, over the bands between the rim (ArenaEdge) and the
// ground's border: along the top, the wall seen from the front, its foot on the rim, a roof or
// stakes above it and the dark beyond; down the sides and along the bottom, the wall's cap seen from
// above. Each stage builds it its own way: a bandits' palisade of stakes, the snow sect's white wall
// under snow, the temple's red wall under golden tiles, the cult's mud-brick wall under dark tiles.
class ArenaWallArt {
public:
    // `ground` is the half-size ground image of GroundArt, `pixelsPerUnit` its scale.
    static void paint(engine::Painter& ground, int stage, float pixelsPerUnit);
};

}  // namespace scene
