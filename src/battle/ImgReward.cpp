/*
 * Fills a reward tile in one of three ways: equipment item or attack skill, elixir, or coins. Each
 * way first sets the picture, the coin mark and the stars, so a reused tile keeps nothing of its
 * former kind. For a stage's reward, one of two tiles is chosen by kind and filled through init.
 */
#include "battle/ImgReward.h"

#include <string>
#include <vector>

#include "core/AttackTable.h"
#include "core/CsvManager.h"
#include "core/DanyaoTable.h"
#include "core/EquipTable.h"
#include "core/ResManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// A null sprite stands for an index without a picture; the sign is tested before the cast, which
// would turn -1 into a huge number.
engine::SpritePtr pictureAt(const std::vector<engine::SpritePtr>& pictures, int index) {
    if (index < 0 || static_cast<size_t>(index) >= pictures.size()) return nullptr;
    return pictures[static_cast<size_t>(index)];
}

}  // namespace

void ImgReward::init(int index, int star) {
    showPicture(true);
    showStars(star);
    CsvManager* csv = CsvManager::Instance();
    const ResManager* res = ResManager::Instance();
    // Both kinds share one index range: with kFirstSkill at 10, index 3 is equipment item 3 and
    // index 12 is attack skill 2.
    if (index < kFirstSkill) {
        if (img_reward && res) img_reward->sprite = pictureAt(res->res_equip_small, index);
        if (txt_name)
            txt_name->text = csv->cell(csv->equip_data, EquipTable::kNameColumn, EquipTable::row(index, 0));
        return;
    }
    const int skill = index - kFirstSkill;
    if (img_reward && res) img_reward->sprite = pictureAt(res->res_skill_atk, skill);
    if (txt_name)
        txt_name->text = csv->cell(csv->skill_atk_data, AttackTable::kNameColumn, AttackTable::row(skill, 0));
}

void ImgReward::initDanyao(int index) {
    showPicture(true);
    showStars(0);
    CsvManager* csv = CsvManager::Instance();
    const ResManager* res = ResManager::Instance();
    if (img_reward && res) img_reward->sprite = pictureAt(res->res_danyao, index);
    if (txt_name) txt_name->text = csv->cell(csv->danyao_data, DanyaoTable::kNameColumn, index);
}

void ImgReward::initMoney(int num) {
    showPicture(false);
    showStars(0);
    if (txt_name) txt_name->text = std::to_string(num);
}

void ImgReward::showStars(int count) {
    // Marks fill from the first: a count of 2 lights 0 and 1, 0 darkens all, and 4 or more lights
    // all four.
    for (size_t i = 0; i < img_star.size(); ++i)
        if (img_star[i]) img_star[i]->setActive(static_cast<int>(i) < count);
}

void ImgReward::showPicture(bool shown) {
    if (img_reward) img_reward->gameObject().setActive(shown);
    if (img_money) img_money->setActive(!shown);
}

bool ImgReward::showStageReward(StageTiles& tiles, const StageReward& reward) {
    constexpr size_t kEquipTile = 0;
    constexpr size_t kSkillTile = 1;
    if (!reward.isEquip() && !reward.isSkill()) return false;
    ImgReward& shown = *tiles[reward.isEquip() ? kEquipTile : kSkillTile];
    // Opens this tile without shutting the other, so the caller shuts both first, as UI_End::show
    // does.
    shown.gameObject().setActive(true);
    shown.init(reward.index, reward.level);
    return true;
}
