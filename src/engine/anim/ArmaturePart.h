#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// One drawn piece of an armature, in its rest pose. Offsets are armature units (world units at scale 1).
struct ArmaturePart {
    std::string name;
    SpritePtr sprite;               // shown at rest and whenever no frame is picked
    std::vector<SpritePtr> frames;  // picked by a sprite track; an index outside them shows `sprite`
    std::optional<Vec2> pivot;      // 0..1 of the sprite; none: the sprite's own pivot
    Vec2 offset;                    // where the pivot sits, in the parent part (or the armature)
    float rotation = 0.0f;          // degrees counter-clockwise about the pivot
    Vec2 scale{1.0f, 1.0f};
    int drawOrder = 0;  // lower is drawn first; ties keep the order of adding
    int parent = -1;    // an earlier part whose motion this one follows; -1 none
};

}  // namespace engine
