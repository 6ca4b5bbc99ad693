#pragma once

#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/render/Sprite.h"

// The pictures of items and skills that the screens index: filled by the scene.
class ResManager final : public engine::BehaviourOf<ResManager, SingletonBehaviour<ResManager>> {
public:
    std::vector<engine::SpritePtr> res_equip;        // large, by equipment index
    std::vector<engine::SpritePtr> res_equip_small;  // small, by equipment index
    std::vector<engine::SpritePtr> res_skill_atk;    // by attack-skill index (below 100)
    std::vector<engine::SpritePtr> res_skill_base;   // by base-skill index minus 100
    std::vector<engine::SpritePtr> res_danyao;       // by elixir index
};
