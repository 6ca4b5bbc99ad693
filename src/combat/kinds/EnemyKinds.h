#pragma once

class EnemyGame;
class EnemyKind;

// The one table that picks each enemy's kind class: by `enemy_index`, and for kind 10 by the pattern in
// `boss_index`. Codes without a class of their own (the walkers, unknown codes) get the plain kind.
class EnemyKinds {
public:
    static const EnemyKind& of(const EnemyGame& enemy);
};
