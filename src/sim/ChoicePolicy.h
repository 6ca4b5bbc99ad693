#pragma once

#include <array>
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

    // The greedy order, a player who builds damage first (the README gives the reasons): the swords,
    // the attack skills that need no aim before those that need foes close, then what raises them all,
    // then the defences and the kiting aids; coins, drops and the heal fall back to the first card.
    static constexpr std::array<int, 16> kGreedyOrder = {0,   1,   5, 7,   2,   3,   4,   6,
                                                         102, 100, 8, 107, 108, 103, 105, 104};

    explicit ChoicePolicy(Kind kind) : kind_(kind) {}
    static constexpr std::string_view kNames = "first, random or greedy";
    // One of kNames; none for another name.
    static std::optional<ChoicePolicy> fromName(std::string_view name);

    Kind kind() const { return kind_; }
    // An index into `offered`, which must not be empty. Random draws from engine::Random, so a seeded
    // run chooses the same way every time.
    size_t choose(const std::vector<const SkillAll*>& offered) const;
    // Presses the chosen one of the open level-up's active cards, which it lists in `offered` (its
    // room kept between calls); false when the screen offers none.
    bool answer(UI_LevelUp& screen, std::vector<const SkillAll*>& offered) const;

private:
    static size_t greedy(const std::vector<const SkillAll*>& offered);

    Kind kind_;
};

}  // namespace sim
