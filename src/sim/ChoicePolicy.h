#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class SkillAll;
class UI_LevelUp;

namespace sim {

// Answers a level-up: which of the offered skills (the active cards, in screen order) to take.
class ChoicePolicy {
public:
    enum class Kind { First, Random, Greedy };

    explicit ChoicePolicy(Kind kind) : kind_(kind) {}
    static constexpr std::string_view kNames = "first, random or greedy";
    // One of kNames; none for another name.
    static std::optional<ChoicePolicy> fromName(std::string_view name);

    Kind kind() const { return kind_; }
    // An index into `offered`, which must not be empty. Random draws from engine::Random, so a seeded
    // run chooses the same way every time. Greedy takes the offered skill of the best rank in
    // SkillCatalogue, the first card when none has a rank.
    size_t choose(const std::vector<const SkillAll*>& offered) const;
    // Presses the chosen one of the open level-up's active cards, which it lists in `offered` (its
    // room kept between calls); false when the screen offers none.
    bool answer(UI_LevelUp& screen, std::vector<const SkillAll*>& offered) const;

private:
    static size_t greedy(const std::vector<const SkillAll*>& offered);

    Kind kind_;
};

}  // namespace sim
