#pragma once

#include "combat/EnemyGame.h"

// Counts a hit of the hero's in the battle's tally (TallyKeeper) under its source: an attack
// skill's index, BattleTally::kBomb or kHands. What counts is the life the hit took, read off the
// target around the hit, so a hit the target ignored (a charger's run, a dying enemy, the hero's
// protection) counts nothing, and the counted damage is the number that the hit showed.
class HitTally final {
public:
    // Runs `hit` (a call of one of `enemy`'s addHit operations) and counts it.
    template <class Hit>
    static void onEnemy(EnemyGame& enemy, int source, Hit&& hit) {
        const int before = enemy.enemy_hp;
        hit();
        count(source, before - enemy.enemy_hp);
    }
    // Runs `hit` (a call of the hero's beAttack) and counts the life it cost him.
    template <class Hit>
    static void onHero(int source, Hit&& hit) {
        const int before = lostLife();
        hit();
        count(source, lostLife() - before);
    }

    // No source: an enemy's projectile, or a template that names none.
    static constexpr int kNone = -1;

private:
    static void count(int source, int amount);
    static int lostLife();
};
