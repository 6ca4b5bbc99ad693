#pragma once

#include <span>

#include "core/SkillIndex.h"

class SkillAll;
class SpRole;
class SkillSpawner;

// The battle's skills, a row for each index, as the game plays them: for an attack skill whether a
// level-up offers it, the rule of its cool-down, the tally source its hits count to, and what the hero
// does with it when it is learned and on each step, in his order; for every skill its rank in the
// simulator's greedy choice. A new attack skill is its class, its row here, its row in scene::SkillArt
// and its rows in the attack table (and its name and the count in SkillIndex).
//
// What a row needs from the scene (its templates, the parts the hero carries, its icon) is built in
// scene/, which this folder cannot name: scene::SkillArt keeps those by the same index, and checks at
// compile time that it has exactly a row for each attack skill here. The count itself lives in
// SkillIndex, below the tables that are shaped by it, and is checked against these rows too.
class SkillCatalogue {
public:
    static constexpr int kAttackSkills = SkillIndex::kAttackSkills;
    static constexpr int kNoSlot = -1;
    static constexpr int kNoRank = 0;  // the greedy choice never asks for it

    // What a row's hooks act on, the learned record among them. The director is missing only while
    // no battle is set up.
    struct Turn {
        SpRole& hero;
        SkillSpawner* game;
        SkillAll& skill;
    };
    using Hook = void (*)(const Turn&);

    // A cool-down: the seconds in value slot `slot`, divided by the attack-speed factor when bySpeed.
    struct Interval {
        int slot = kNoSlot;
        bool bySpeed = true;
    };

    struct Attack {
        int index;
        bool offered;  // a level-up candidate
        Interval interval;
        int tally;   // BattleTally source of its hits
        int greedy;  // 1 is taken first; kNoRank never
        // The hero's order: he sets the learned skills up in it after the base skills, at the battle's
        // start and after every level-up, and steps them in it before his walk while the battle is
        // undecided. Either hook may be missing.
        int order;
        Hook setUp;
        Hook step;
    };

    // The base skills and the heal choice.
    struct Base {
        int index;
        int greedy;
    };

    static std::span<const Attack> attacks();
    static std::span<const Base> bases();
    // The attack skill `index`'s row; `index` must be an attack skill.
    static const Attack& attack(int index);
    // Attack rows with a set-up or a step, in the hero's order.
    static std::span<const Attack* const> byTurn();
    // The greedy rank of any skill index; kNoRank for one it never asks for or that has no row.
    static int greedyRank(int sk_index);
};
