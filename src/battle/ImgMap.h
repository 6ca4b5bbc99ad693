#pragma once

#include <map>

#include "engine/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

// The battle ground's picture, one per fight index.
class ImgMap final : public engine::BehaviourOf<ImgMap> {
public:
    std::map<int, engine::SpritePtr> res_map;  // by game_fight_index: 0..3, 100, 101
    engine::Ref<engine::SpriteRenderer> img_bg;

    void init();
};
