#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One line of the end screen's damage list: a skill's icon and name, the damage it did in the battle
// and a bar of that damage against the list's largest.
class ImgEndSkill final : public engine::BehaviourOf<ImgEndSkill> {
public:
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> txt_name;
    engine::Ref<engine::Text> txt_damage;
    engine::Ref<engine::Image> img_bar;  // filled from the left

    // `most` is the largest damage of the list (the bar's full length); shows the line.
    void init(engine::SpritePtr icon, std::string name, int64_t damage, int64_t most);
    // Whole numbers up to 99999, then tens of thousands ("万") with one decimal, then "亿".
    static std::string pressDamage(int64_t damage);
};
