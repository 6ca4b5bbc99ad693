#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/StageReward.h"
#include "core/StageTable.h"
#include "engine/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class Text;
}

class ImgEndSkill;
class ImgReward;

// The result of a battle: win or loss, the coins to be paid (five times after a video), the stage's
// item reward, and what the battle was: its time, the enemies slain, the level reached and each skill's
// damage from the battle's tally; after an endless battle, the time survived against the best so far. Its OK
// pays out, advances the stage and returns to the menu through the fade.
class UI_End final : public engine::BehaviourOf<UI_End> {
public:
    engine::Ref<engine::GameObject> img_win;
    engine::Ref<engine::GameObject> img_lose;
    engine::Ref<engine::Text> txt_money;
    engine::Ref<engine::GameObject> btn_video;
    std::array<engine::Ref<ImgReward>, 2> img_reward;  // 0 equipment, 1 attack skill
    engine::Ref<engine::Text> txt_time;
    engine::Ref<engine::Text> txt_kill;
    engine::Ref<engine::Text> txt_level;
    engine::Ref<engine::Text> txt_damage;      // all the damage of the list
    engine::Ref<engine::GameObject> img_note;  // where no reward tile shows: a word on the result
    engine::Ref<engine::Text> txt_note;
    engine::Ref<engine::GameObject> img_new_best;     // an endless battle's new best time
    std::vector<engine::Ref<ImgEndSkill>> img_skill;  // the damage list's lines, most damage first
    engine::SpritePtr bomb_icon;                      // the pick-up bomb's line
    std::string bomb_name;

    void show();
    void dealInfo();
    // The battle's figures and the damage list, from UI_Game's counts of the battle just ended.
    void dealTally();
    void btnVideo();
    void videoSuccess();
    void btnOK();

    int endTotal() const { return end_total; }
    int endMultiplier() const { return end_get_bs; }

private:
    static constexpr int kLastStarredStars = StageTable::kMaxStars - 1;  // stars and items until the last

    static int rewardRow(int stars);
    // True when a reward tile shows.
    bool showWinReward();
    void dealNote(bool tileShown);
    // An endless battle's note: the time survived and the best so far, saved when beaten.
    void dealBest();
    // The fade's midpoint: pays, saves the win's progress and returns to the stage select.
    void finish();
    static void saveWin();
    static void grantReward(const StageReward& reward);
    static void openNextStage(int stars);
    static void openSecondEndless();

    int end_get_bs = 1;
    int end_total = 0;
};
