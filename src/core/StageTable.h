#pragma once

#include <algorithm>

// The campaign's four stages, each played at one of three difficulties: the stars it holds so far (its
// third for every win from the third star on). The battle, enemy and reward tables keep one entry per
// stage and difficulty, numbered by `number`; the endless battle's enemy table follows them.
class StageTable {
public:
    static constexpr int kStages = 4;
    static constexpr int kDifficulties = 3;
    static constexpr int kKindsPerStage = 3;  // the ordinary enemy kinds of a stage, each its own look
    static constexpr int kMaxStars = 3;
    static constexpr int kHardest = kDifficulties - 1;
    static constexpr int kTables = kStages * kDifficulties;
    static constexpr int kEndlessEnemyTable = kTables;

    static int number(int stage, int stars) { return kDifficulties * stage + std::min(stars, kHardest); }
};
