#include "skills/BtnSkillSelect.h"

#include <cassert>

#include "combat/BattleState.h"
#include "combat/NumberBoard.h"
#include "core/SkillIndex.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/SkillGame.h"
#include "skills/SkillLook.h"
#include "skills/SkillManager.h"
#include "skills/UI_LevelUp.h"

namespace {}  // namespace

void BtnSkillSelect::init(const SkillGame& t_skill) {
    if (img_juexing) img_juexing->setActive(false);
    assert(SkillManager::Instance() &&
           "a level-up choice opens only in a battle, under the session's skills");
    const SkillManager& skills = *SkillManager::Instance();
    skill_data = SkillIndex::isBase(t_skill.skill_index)
                     ? skills.getSkillBaseData(t_skill.skill_index, t_skill.skill_level)
                     : skills.getSkillAtkData(t_skill.skill_index, t_skill.skill_level);
    assert(skill_data && "a level-up choice offers only a skill of the tables");
    const SkillAll& skill = *skill_data;
    if (txt_name) txt_name->text = skill.skill_name;
    if (txt_info) txt_info->text = skill.skill_info;
    if (img_juexing && skill.sk_level > SkillManager::kLastOrdinaryLevel) img_juexing->setActive(true);
    if (img_skill) img_skill->sprite = SkillLook::icon(skill.sk_index);
    // The heal is no skill to rank, and the awakened level has its marker instead of stars.
    const bool starless =
        skill.sk_index == SkillIndex::kHealChoice || skill.sk_level == SkillManager::kAwakenedLevel;
    SkillLook::showStars(img_star, starless ? 0 : skill.sk_level + 1);
}

void BtnSkillSelect::btnPress() {
    if (!skill_data) return;
    if (skill_data->sk_index == SkillIndex::kHealChoice) {
        if (NumberBoard* numbers = NumberBoard::Instance()) numbers->addJiaxueNum();
    } else {
        assert(SkillManager::Instance());
        SkillManager::Instance()->addGameSkillList(skill_data);
    }
    if (BattleState* battle = BattleState::Instance()) battle->closeLevelUp();
}
