#include "battle/UI_End.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "battle/ImgReward.h"
#include "core/AdsManager.h"
#include "core/App.h"
#include "core/EquipData.h"
#include "core/SkillIndex.h"
#include "core/StageReward.h"
#include "core/StageTable.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kVideoMultiplier = 5;
constexpr int kLastStageWithNext = StageTable::kStages - 2;
constexpr int kSecondEndless = 2;  // big stage index

bool isWin() {
    return App::game_result == App::Result_type::Win;
}

}  // namespace

void UI_End::show() {
    gameObject().setActive(true);
    scene().time().setTimeScale(0.0f);
    img_win->setActive(false);
    img_lose->setActive(false);
    if (isWin()) img_win->setActive(true);
    if (App::game_result == App::Result_type::Lose) {
        img_lose->setActive(true);
        AdsManager::Instance()->showInser();
    }
    for (const engine::Ref<ImgReward>& tile : img_reward)
        tile->gameObject().setActive(false);
    if (isWin()) showWinReward();
    end_get_bs = 1;
    dealInfo();
    btn_video->setActive(end_total > 0);
}

int UI_End::rewardRow(int stars) {
    return StageTable::number(App::game_fight_index, stars);
}

void UI_End::showWinReward() {
    const int stars = App::getSmallGkStar(App::game_fight_index);
    const int row = rewardRow(stars);
    App::game_get_money += StageReward::money(row);
    if (stars > kLastStarredStars) return;
    const std::optional<StageReward> reward = StageReward::item(row);
    if (reward) ImgReward::showStageReward(img_reward, *reward);
}

void UI_End::dealInfo() {
    end_total = end_get_bs * App::game_get_money;
    txt_money->text = "+ " + std::to_string(end_total);
}

void UI_End::btnVideo() {
    AdsManager::Instance()->ShowRewardVideo(AdsManager::kEndVideo);
}

void UI_End::videoSuccess() {
    // The multiplier is earned once a result; a repeated report must not multiply it again.
    if (!btn_video->activeSelf()) return;
    btn_video->setActive(false);
    end_get_bs *= kVideoMultiplier;
    dealInfo();
}

void UI_End::btnOK() {
    engine::Ref<UI_End> self = this;
    App::Instance()->ChangeEffect([self] {
        if (UI_End* end = self.get()) end->finish();
    });
}

void UI_End::finish() {
    {
        App::SaveBatch batch;  // the coins and the win's progress reach the store in one commit
        App::AddMoney(end_total);
        if (isWin()) saveWin();
    }
    gameObject().setActive(false);
    App::Instance()->backToStageSelect();
}

void UI_End::saveWin() {
    const int stage = App::game_fight_index;
    const int stars = App::getSmallGkStar(stage);
    if (stars <= kLastStarredStars) {
        App::setSmallGkStar(stage, stars + 1);
        openNextStage(stars + 1);
        if (const std::optional<StageReward> reward = StageReward::item(rewardRow(stars)))
            grantReward(*reward);
    }
    openSecondEndless();
}

void UI_End::openNextStage(int stars) {
    const int stage = App::game_fight_index;
    if (stage > kLastStageWithNext || stars != 1) return;
    if (App::getSmallGkOpen(stage + 1) != 0) return;
    App::setSmallGkOpen(stage + 1, 1);  // the stage select may now open it by a video
}

void UI_End::grantReward(const StageReward& reward) {
    if (reward.isEquip()) {
        App* app = App::Instance();
        auto item = std::make_shared<EquipData>();
        item->equip_index = reward.index;
        item->equip_level = reward.level - 1;
        item->in_equip_state = 0;
        app->equipManager->equip_list.push_back(std::move(item));
        app->saveEquipData();
        return;
    }
    if (reward.isSkill() && reward.index == SkillIndex::kTouchingOrbReward)
        App::set_skill_atk9_level(reward.level);
}

void UI_End::openSecondEndless() {
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        if (App::getSmallGkStar(stage) <= kLastStarredStars) return;
    if (App::getBigGkOpen(kSecondEndless) != 0) return;
    App::setBigGkOpen(kSecondEndless, 1);
}
