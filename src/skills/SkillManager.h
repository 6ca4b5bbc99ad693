#pragma once

#include "core/SingletonBehaviour.h"

// The skill catalogue of a battle. A stand-in until its own work lands: show() opens its object and nothing more.
class SkillManager final : public engine::BehaviourOf<SkillManager, SingletonBehaviour<SkillManager>> {
public:
    void show();
};
