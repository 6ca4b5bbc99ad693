#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class SkillAll;

// One entry of the battle's skill bar: an owned skill with its stars, or its marker once awakened.
class ImgGameSkill final : public engine::BehaviourOf<ImgGameSkill> {
public:
    engine::Ref<engine::Image> img_skill;
    std::vector<engine::Ref<engine::GameObject>> img_star;
    engine::Ref<engine::Text> txt_name;
    engine::Ref<engine::GameObject> img_juexing;
    // What holds the stars, their plate and the marker, so that the bar can set them larger where
    // its cells leave room.
    engine::Ref<engine::GameObject> level;

    void init(std::shared_ptr<SkillAll> t_data);

private:
    std::shared_ptr<SkillAll> skill_data;
};
