#pragma once

#include <array>

#include "core/StageReward.h"
#include "core/StageTable.h"
#include "engine/Behaviour.h"

namespace engine {
class Text;
}

class ImgReward;

// The result of a battle: win or loss, the coins to be paid (five times after a video), the stage's
// item reward; its OK pays out, advances the stage and returns to the menu through the fade.
class UI_End final : public engine::BehaviourOf<UI_End> {
public:
    engine::Ref<engine::GameObject> img_win;
    engine::Ref<engine::GameObject> img_lose;
    engine::Ref<engine::Text> txt_money;
    engine::Ref<engine::GameObject> btn_video;
    std::array<engine::Ref<ImgReward>, 2> img_reward;  // 0 equipment, 1 attack skill

    void show();
    void dealInfo();
    void btnVideo();
    void videoSuccess();
    void btnOK();

    int endTotal() const { return end_total; }
    int endMultiplier() const { return end_get_bs; }

private:
    static constexpr int kLastStarredStars = StageTable::kMaxStars - 1;  // stars and items until the last

    static int rewardRow(int stars);
    void showWinReward();
    // The fade's midpoint: pays, saves the win's progress and returns to the stage select.
    void finish();
    static void saveWin();
    static void grantReward(const StageReward& reward);
    static void openNextStage(int stars);
    static void openSecondEndless();

    int end_get_bs = 1;
    int end_total = 0;
};
