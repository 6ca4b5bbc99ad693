#pragma once

#include <span>

#include "engine/GameObject.h"
#include "engine/Tracked.h"
#include "engine/render/Sprite.h"
#include "skills/SkillManager.h"

// What a choice button and a skill-bar entry show alike: the skill's icon and its row of stars.
class SkillLook {
public:
    static constexpr int kStars = SkillManager::kLastOrdinaryLevel + 1;  // one for each ordinary level

    // Attack skills by index, the others by index − 100; none for an index without a picture.
    static engine::SpritePtr icon(int sk_index);
    // The first `count` stars shown, the rest hidden.
    static void showStars(std::span<const engine::Ref<engine::GameObject>> stars, int count);
};
