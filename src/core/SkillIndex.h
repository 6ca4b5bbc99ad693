#pragma once

// The numbers of the battle's skills (`sk_index`): the attack skills are rows of the attack table
// (AttackTable), the base skills and the heal choice rows of the base table from kFirstBase on.
class SkillIndex {
public:
    static constexpr int kSword = 0;
    static constexpr int kBolts = 1;
    static constexpr int kBombs = 2;
    static constexpr int kFlames = 3;
    static constexpr int kRing = 4;
    static constexpr int kStrike = 5;
    static constexpr int kShootingOrb = 6;
    static constexpr int kAura = 7;
    static constexpr int kWuDi = 8;
    static constexpr int kTouchingOrb = 9;  // unlocked outside battle, never offered in one
    // Attack skills are 0 to kAttackSkills - 1; SkillCatalogue (skills/) holds a row for each and checks
    // this count against its rows when it compiles, so that the tables below it need not know it.
    static constexpr int kAttackSkills = kTouchingOrb + 1;

    static constexpr int kFirstBase = 100;
    static constexpr int kAtkSpeed = 100;
    static constexpr int kMoney = 101;
    static constexpr int kAttack = 102;
    static constexpr int kMove = 103;
    static constexpr int kExp = 104;
    static constexpr int kWide = 105;
    static constexpr int kDrop = 106;
    static constexpr int kLife = 107;
    static constexpr int kDefence = 108;
    static constexpr int kLastBase = 108;
    static constexpr int kHealChoice = 109;

    // A stage reward's "sk" index: kFirstReward + the attack skill; only the touching orb is granted.
    static constexpr int kFirstReward = 10;
    static constexpr int kTouchingOrbReward = kFirstReward + kTouchingOrb;

    static bool isBase(int sk_index) { return sk_index >= kFirstBase; }
};
