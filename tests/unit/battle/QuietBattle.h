#pragma once

#include "unit/support/BattleHarness.h"

// Stage 0 opened in debug mode (no waves) with the boss call pushed far off: an empty arena in which a
// test places exactly what it needs.
inline void openQuietBattle(BattleHarness& battle) {
    battle.startBattle(0, true);
    battle.game().GameTime = 100000;
}
