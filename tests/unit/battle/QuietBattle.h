#pragma once

#include <array>
#include <memory>

#include "core/App.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"
#include "unit/support/BattleHarness.h"

// Stage 0 opened in debug mode (no waves) with the boss call pushed far off: an empty arena in which a
// test places exactly what it needs.
inline void openQuietBattle(BattleHarness& battle) {
    battle.startBattle(0, true);
    battle.game().GameTime = 100000;
}

// A quiet battle whose hero owns no skill, cannot fall and stands at the origin, so that a skill test
// sees only what it teaches him.
inline void openSkillTestBattle(BattleHarness& battle) {
    openQuietBattle(battle);
    SkillManager::Instance()->game_skill_list.clear();
    battle.hero().initGameSkill();
    App::base_hp_add = 1000000;
    App::game_del_hp = 0;
    battle.placeHero({0.0f, 0.0f, 0.0f});
}

// Attack skill `index` with these values, owned as a level-up choice leaves it (the hero's factors
// are not recomputed: the caller does that when the test needs it).
inline SkillAll& teachSkill(int index, std::array<float, 4> values) {
    auto skill = std::make_shared<SkillAll>();
    skill->sk_index = index;
    skill->skill_value = values;
    SkillManager::Instance()->addGameSkillList(skill);
    return *skill;
}
