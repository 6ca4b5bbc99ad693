#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

class BtnSkillSelect;

// The level-up choice: stops the battle and offers up to three skills until the player takes one.
class UI_LevelUp final : public engine::BehaviourOf<UI_LevelUp> {
public:
    std::array<engine::Ref<BtnSkillSelect>, 3> btn_skill_select;

    void show();
    // Draws the candidates and shows one button for each of the first three.
    void makeSkill();
    // A choice was taken: the battle goes on with the changed skills.
    void closeUI();
};
