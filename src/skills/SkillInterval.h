#pragma once

#include <cassert>

#include "core/AppStatics.h"
#include "core/StepTimer.h"
#include "engine/Time.h"
#include "skills/SkillAll.h"

// The cool-down of an attack skill, kept in its record's start_time: the seconds of value slot `slot`
// divided by the attack-speed factor.
struct SkillInterval {
    // One physics step of it; true when the skill is due, and the interval then starts again.
    static bool due(SkillAll& skill, int slot) {
        assert(slot >= 0 && static_cast<size_t>(slot) < skill.skill_value.size());
        return StepTimer::tick(
            skill.start_time, engine::Time::kFixedDeltaTime,
            skill.skill_value[static_cast<size_t>(slot)] / AppStatics::current.base_atk_speed);
    }
};
