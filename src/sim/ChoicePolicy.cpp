/*
 * Finds a level-up policy by its name and carries it out on the open screen. The screen's usable
 * cards become two parallel lists, buttons and skills; the policy picks an index from the skills,
 * and the same index finds the button to press. Only the random policy draws from the generator.
 */
#include "sim/ChoicePolicy.h"

#include <cassert>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "skills/BtnSkillSelect.h"
#include "skills/SkillAll.h"
#include "skills/SkillCatalogue.h"
#include "skills/UI_LevelUp.h"

namespace sim {

std::optional<ChoicePolicy> ChoicePolicy::fromName(std::string_view name) {
    if (name == "first") return ChoicePolicy(Kind::First);
    if (name == "random") return ChoicePolicy(Kind::Random);
    if (name == "greedy") return ChoicePolicy(Kind::Greedy);
    return std::nullopt;
}

size_t ChoicePolicy::choose(const std::vector<const SkillAll*>& offered) const {
    assert(!offered.empty() && "a level-up offers at least one skill");
    switch (kind_) {
        case Kind::First:
            return 0;
        case Kind::Random:
            return static_cast<size_t>(engine::Random::range(0, static_cast<int>(offered.size())));
        case Kind::Greedy:
            return greedy(offered);
    }
    return 0;
}

bool ChoicePolicy::answer(UI_LevelUp& screen, std::vector<const SkillAll*>& offered) const {
    offered.clear();
    std::vector<BtnSkillSelect*> buttons;
    for (const engine::Ref<BtnSkillSelect>& button : screen.btn_skill_select) {
        // Skipping a card before either push keeps buttons[k] and offered[k] the same card.
        if (!button || !button->gameObject().activeSelf() || !button->skill()) continue;
        buttons.push_back(button.get());
        offered.push_back(button->skill());
    }
    // Leaves before choose(), which needs at least one skill.
    if (buttons.empty()) return false;
    buttons[choose(offered)]->btnPress();
    return true;
}

size_t ChoicePolicy::greedy(const std::vector<const SkillAll*>& offered) {
    size_t best = 0;
    int bestRank = SkillCatalogue::kNoRank;
    for (size_t k = 0; k < offered.size(); ++k) {
        const int rank =
            offered[k] ? SkillCatalogue::greedyRank(offered[k]->sk_index) : SkillCatalogue::kNoRank;
        // A lower rank is better, and a tie keeps the earlier card: ranks 7, none, 3, 3 give index
        // 2.
        if (rank == SkillCatalogue::kNoRank || (bestRank != SkillCatalogue::kNoRank && rank >= bestRank))
            continue;
        best = k;
        bestRank = rank;
    }
    return best;
}

}  // namespace sim
