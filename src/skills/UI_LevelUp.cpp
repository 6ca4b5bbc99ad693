/*
 * Freezes the scene by setting its time scale to 0, fills the buttons from the manager's candidate
 * list, and on closing restores the scale and has the hero set up his skills again.
 */
#include "skills/UI_LevelUp.h"

#include <algorithm>

#include "combat/BattleState.h"
#include "combat/HeroSight.h"
#include "combat/SpRole.h"
#include "engine/Scene.h"
#include "skills/BtnSkillSelect.h"
#include "skills/SkillManager.h"

void UI_LevelUp::show() {
    scene().time().setTimeScale(0.0f);
    gameObject().setActive(true);
    // Hidden first, so that a short list leaves no button from an earlier choice: with one
    // candidate only the first button returns.
    for (const auto& button : btn_skill_select)
        if (button) button->gameObject().setActive(false);
    makeSkill();
}

void UI_LevelUp::makeSkill() {
    SkillManager* skills = SkillManager::Instance();
    if (!skills) return;
    skills->makeSkill();
    const size_t shown = std::min(skills->lvup_skill_list.size(), btn_skill_select.size());
    for (size_t k = 0; k < shown; ++k) {
        BtnSkillSelect* button = btn_skill_select[k].get();
        if (!button) continue;
        button->gameObject().setActive(true);
        button->init(skills->lvup_skill_list[k]);
    }
}

void UI_LevelUp::closeUI() {
    // Comes before the early return, so time runs again even without a battle or hero.
    scene().time().setTimeScale(1.0f);
    gameObject().setActive(false);
    BattleState* battle = BattleState::Instance();
    HeroSight* sight = HeroSight::Instance();
    if (!battle || !sight) return;
    if (SpRole* hero = sight->hero()) hero->initGameSkill();
    battle->dealGameSkUI();
}
