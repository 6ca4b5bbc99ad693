#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "scene/art/AnimationBuilder.h"

namespace scene {

// Assembles the parts of an effect armature; its animations are written with AnimationBuilder.
class ArmatureBuilder {
public:
    ArmatureBuilder() : data_(std::make_shared<engine::ArmatureData>()) {}

    // Index of the new part; `parent` -1 for none.
    int part(std::string name, engine::SpritePtr sprite, engine::Vec2 offset = {}, int drawOrder = 0,
             int parent = -1, float rotation = 0.0f, engine::Vec2 scale = {1.0f, 1.0f});
    void add(const AnimationBuilder& animation) { data_->addAnimation(animation.data()); }

    std::shared_ptr<engine::ArmatureData> data() const { return data_; }

private:
    std::shared_ptr<engine::ArmatureData> data_;
};

}  // namespace scene
