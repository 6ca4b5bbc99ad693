#pragma once

#include <array>
#include <string>

#include "core/StageTable.h"
#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {
class Text;
}

class BtnGk;
class ImgReward;

// The stage select: the campaign's panel of four small stages with the selected one's details and its
// fight button, and the two endless battles, each behind its lock until it opens. It keeps no state of
// its own: the selection is App::game_fight_index, everything else is read from the save when shown.
class UI_Gk final : public engine::BehaviourOf<UI_Gk> {
public:
    static constexpr int kBigStages = 3;
    static constexpr int kCampaign = 0;  // big stage 0, always open
    static constexpr int kFirstEndless = 1;
    static constexpr int kSecondEndless = 2;
    static inline const std::array<std::string, StageTable::kStages> str_boss = {"华山派掌门", "昆仑派掌门",
                                                                                 "少林派掌门", "六派盟主"};

    std::array<engine::Ref<engine::GameObject>, kBigStages> btn_big_gk;  // each with a child "img_lock"
    std::array<engine::Ref<BtnGk>, StageTable::kStages> btn_small_gk;
    engine::Ref<engine::GameObject> gk_layer;
    // 0 difficulty, 1 recommended level, 2 length, 3 enemy count, 4 boss name.
    std::array<engine::Ref<engine::Text>, 5> txt_info;
    std::array<engine::Ref<engine::GameObject>, StageTable::kStages> efx_boss;
    std::array<engine::Ref<ImgReward>, 2> img_reward;  // 0 equipment, 1 attack skill
    engine::Ref<engine::Text> txt_money_num;

    void show();
    void dealGk();
    // 0 opens the campaign's panel; 1 and 2 start an endless battle once open, or say what opens it.
    void btnGk(int index);
    void pressSmallGk();
    // Selects small stage `index` (0..3) and shows its details; any other index changes nothing.
    void dealSmallGk(int index);
    void btnFight();
    void btnClos_small();
    void btnClose();

private:
    void showReward(int stars, int row);
    void showInfo(int index, int row);
    static std::string difficulty(int recommended, int shownLevel);
};
