#pragma once

#include <array>

#include "core/SkillIndex.h"
#include "core/StageReward.h"
#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A reward tile: the picture and name of an equipment item or an attack skill with its stars, of an
// elixir, or a sum of coins.
class ImgReward final : public engine::BehaviourOf<ImgReward> {
public:
    static constexpr int kFirstSkill = SkillIndex::kFirstReward;  // indices from here on are attack skills

    std::array<engine::Ref<engine::GameObject>, 4> img_star;
    engine::Ref<engine::Image> img_reward;
    engine::Ref<engine::Text> txt_name;
    engine::Ref<engine::GameObject> img_money;

    // An equipment item (index below 10) or attack skill index - 10, with `star` of the marks shown.
    void init(int index, int star);
    void initDanyao(int index);
    void initMoney(int num);

    // The pair of tiles a stage's item reward is shown in: 0 an equipment item, 1 an attack skill.
    using StageTiles = std::array<engine::Ref<ImgReward>, 2>;
    // Opens the tile of `reward`'s kind and shows the reward in it; a kind of neither leaves both shut
    // (false).
    static bool showStageReward(StageTiles& tiles, const StageReward& reward);

private:
    void showStars(int count);
    void showPicture(bool shown);
};
