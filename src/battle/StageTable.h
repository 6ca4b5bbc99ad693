#pragma once

#include <algorithm>

// Each stage is played at one of three difficulties, the stars it holds so far (its third for every
// win from the third star on); the battle, enemy and reward tables keep one entry per difficulty.
class StageTable {
public:
    static constexpr int kDifficulties = 3;
    static constexpr int kHardest = kDifficulties - 1;

    static int number(int stage, int stars) { return kDifficulties * stage + std::min(stars, kHardest); }
};
