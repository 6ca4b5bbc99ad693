#pragma once

#include <array>
#include <memory>
#include <string>

// One owned skill at one level: its four value slots and the interval accumulator its spawner counts.
// Shared by the skill list, the buttons, the bar and the skill objects spawned from it, which keep it
// alive (weak_from_this) after an upgrade has replaced it in the list.
class SkillAll : public std::enable_shared_from_this<SkillAll> {
public:
    int sk_index = 0;
    int sk_level = 0;
    std::string skill_name;
    std::string skill_info;
    std::array<float, 4> skill_value{};
    int skill_ad_index = 0;
    float start_time = 0.0f;
    int flash_index = 0;

    // No-op in practice: nothing calls it, as a learned skill's record starts with both at 0.
    void initPlay() {
        start_time = 0.0f;
        flash_index = 0;
    }
};
