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
class SkillGame;

// One card of the level-up choice: shows the skill at the level it would reach and learns it when
// pressed.
class BtnSkillSelect final : public engine::BehaviourOf<BtnSkillSelect> {
public:
    engine::Ref<engine::Image> img_skill;
    std::vector<engine::Ref<engine::GameObject>> img_star;  // star k shows level k and up
    engine::Ref<engine::Text> txt_name;
    engine::Ref<engine::Text> txt_info;
    int btn_index = 0;
    engine::Ref<engine::GameObject> img_juexing;

    void init(const SkillGame& t_skill);
    void btnPress();
    // The skill this card offers, at the level it would reach; none before init.
    const SkillAll* skill() const { return skill_data.get(); }

private:
    std::shared_ptr<SkillAll> skill_data;
};
