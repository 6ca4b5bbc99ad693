#pragma once

#include <cassert>

#include "core/AppStatics.h"
#include "core/StepTimer.h"
#include "engine/Time.h"
#include "skills/SkillAll.h"
#include "skills/SkillCatalogue.h"

// The cool-down of an attack skill, kept in its record's start_time, by its catalogue row's rule: the
// seconds of one value slot, divided by the attack-speed factor unless the rule says otherwise.
struct SkillInterval {
    static float seconds(const SkillAll& skill) {
        const SkillCatalogue::Interval rule = SkillCatalogue::attack(skill.sk_index).interval;
        assert(rule.slot >= 0 && static_cast<size_t>(rule.slot) < skill.skill_value.size() &&
               "a skill with a cool-down");
        const float value = skill.skill_value[static_cast<size_t>(rule.slot)];
        return rule.bySpeed ? value / AppStatics::current.base_atk_speed : value;
    }
    // One physics step of it; true when the skill is due, and the interval then starts again.
    static bool due(SkillAll& skill) {
        return StepTimer::tick(skill.start_time, engine::Time::kFixedDeltaTime, seconds(skill));
    }
};
