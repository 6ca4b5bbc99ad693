/*
 * Draws one skill-bar entry from a shared skill record, and keeps a share of that record so it
 * stays alive while the entry holds it.
 */
#include "skills/ImgGameSkill.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/SkillAll.h"
#include "skills/SkillLook.h"
#include "skills/SkillManager.h"

namespace {}  // namespace

void ImgGameSkill::init(std::shared_ptr<SkillAll> t_data) {
    skill_data = std::move(t_data);
    // A null record is stored, but the entry keeps its previous look.
    if (!skill_data) return;
    const SkillAll& skill = *skill_data;
    if (txt_name) txt_name->text = skill.skill_name;
    if (img_juexing) img_juexing->setActive(skill.sk_level > SkillManager::kLastOrdinaryLevel);
    if (img_skill) img_skill->sprite = SkillLook::icon(skill.sk_index);
    // Level 0 shows one star; an awakened skill shows none.
    SkillLook::showStars(img_star, skill.sk_level == SkillManager::kAwakenedLevel ? 0 : skill.sk_level + 1);
}
