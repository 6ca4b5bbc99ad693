#pragma once

// One candidate of a level-up choice: the skill and the level it would reach.
class SkillGame {
public:
    int skill_level = 0;
    int skill_index = 0;
};
