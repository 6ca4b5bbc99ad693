#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class SkillAll;

namespace sim {

// Answers a level-up: which of the offered skills (the active cards, in screen order) to take.
class ChoicePolicy {
public:
    enum class Kind { First, Random, Greedy };

    // The greedy order: the sword skills 0 and 1, then attack (102), attack speed (100), life (107)
    // and defence (108); anything else offered falls back to the first card.
    static constexpr std::array<int, 6> kGreedyOrder = {0, 1, 102, 100, 107, 108};

    explicit ChoicePolicy(Kind kind) : kind_(kind) {}
    // "first", "random" or "greedy"; none for another name.
    static std::optional<ChoicePolicy> fromName(std::string_view name);

    Kind kind() const { return kind_; }
    // An index into `offered`, which must not be empty. Random draws from engine::Random, so a seeded
    // run chooses the same way every time.
    size_t choose(const std::vector<const SkillAll*>& offered) const;

private:
    static size_t greedy(const std::vector<const SkillAll*>& offered);

    Kind kind_;
};

}  // namespace sim
