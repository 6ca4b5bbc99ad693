#pragma once

#include <memory>
#include <vector>

#include "combat/HeroSkills.h"
#include "core/SingletonBehaviour.h"
#include "skills/SkillAll.h"
#include "skills/SkillGame.h"

// The skills owned in the current battle, the candidates of a level-up, and the records built from the
// two skill tables; the hero's skills as he asks for them, by their catalogue rows.
class SkillManager final : public engine::BehaviourOf<SkillManager, SingletonBehaviour<SkillManager>>,
                           public HeroSkills {
public:
    static constexpr int kLastOrdinaryLevel = 3;  // above it, the awakening
    static constexpr int kAwakenedLevel = 4;
    using SingletonBehaviour<SkillManager>::Instance;  // the manager, not its face

    std::vector<std::shared_ptr<SkillAll>> game_skill_list;
    std::vector<SkillGame> lvup_skill_list;

    // A battle starts with attack skill 0, and skill 9 when it was unlocked outside battle.
    void initGame();
    // The candidates of a level-up, in random order; the heal choice when nothing else is left.
    void makeSkill();
    bool isCanAdvance(int t_index) const;
    std::shared_ptr<SkillAll> getSkillAtkData(int t_index, int t_level) const;
    std::shared_ptr<SkillAll> getSkillBaseData(int t_index, int t_level) const;
    // Replaces the owned record of the same skill in place, or appends.
    void addGameSkillList(std::shared_ptr<SkillAll> t_data);
    // The owned record of the skill, or null.
    SkillAll* getGameSkillByIndex(int t_index) const;

    void awake() override;
    void setUpSkills(SpRole& hero) override;
    void stepSkills(SpRole& hero) override;
};
