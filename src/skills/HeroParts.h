#pragma once

class BattleState;
class SkillAll;
class SkillSpawner;
class SpRole;

// What the learned skills do on the hero himself: the battle factors of the base skills, and the parts
// he carries (the aura, the blade ring, the flames, the invincibility), shown and turned by their
// catalogue rows.
class HeroParts {
public:
    static void applyBaseSkills(BattleState* battle);
    static void showAura(SpRole& hero, const SkillAll& skill);
    static void showRing(SpRole& hero, const SkillAll& skill);
    static void showFlames(SpRole& hero, const SkillAll& skill);
    static void stepRing(SpRole& hero, const SkillAll& skill);
    static void stepFlames(SpRole& hero, const SkillAll& skill);
    static void stepWuDi(SpRole& hero, SkillSpawner& game, SkillAll& skill);
};
