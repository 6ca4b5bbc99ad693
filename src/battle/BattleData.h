#pragma once

#include <string>
#include <vector>

// The wave parameters of one battle step: what the two spawn streams bring in this minute, how fast,
// how strong, and the optional big wave. Compound cells keep their table text ("N0|N1", "I|C", "x").
class BattleData {
public:
    std::string add_num0 = "x";  // "N0|N1": N0 enemies of kind 0 and N1 of kind 1, or "x"
    int add_num1 = 0;            // kind-2 enemies of the step
    float hp_bs = 1.0f;
    float atk_bs = 1.0f;
    std::string add_time0 = "x";  // "I|C": a burst of C every I seconds, or "x"
    std::string add_time1 = "x";
    std::string big_bo_num = "x";

    // N0 zeros then N1 ones, in a fresh random order; empty for "x".
    std::vector<int> getAddEnemyNum0() const;
    int getAddEnemyNum1() const { return add_num1; }
    // Part `index` (0 the interval, 1 the burst size) of add_time0 / add_time1; -1 for "x" or another index.
    int getAddEnemyTime0(int index) const;
    int getAddEnemyTime1(int index) const;

    // N0 + N1 without building the list, for the spawner's every step.
    int mixedCount() const;
    // What getAddEnemyNum0()'s fresh list would hold at `position` (0 <= position < mixedCount()),
    // drawing the same random numbers, in n steps and without the list: a late endless minute draws
    // thousands for every enemy born.
    int addEnemyNum0At(int position, std::vector<int>& scratch) const;
};
