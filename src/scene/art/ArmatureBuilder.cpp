/*
 * Packs a part's picture and resting pose into the shared ArmatureData and returns its index,
 * which later parts can give as their parent.
 */
#include "scene/art/ArmatureBuilder.h"

#include <utility>

namespace scene {

int ArmatureBuilder::part(std::string name, engine::SpritePtr sprite, engine::Vec2 offset, int drawOrder,
                          int parent, float rotation, engine::Vec2 scale) {
    engine::ArmaturePart p;
    p.name = std::move(name);
    p.sprite = std::move(sprite);
    p.offset = offset;
    p.drawOrder = drawOrder;
    p.parent = parent;
    p.rotation = rotation;
    p.scale = scale;
    return data_->addPart(std::move(p));
}

}  // namespace scene
