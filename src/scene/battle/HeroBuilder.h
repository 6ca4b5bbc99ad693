#pragma once

class SpRole;

namespace engine {
class GameObject;
}

namespace scene {

class BattleArt;

// The hero: a heavy body with a solid circle at his feet that the enemies push against, his figure,
// the heal and the shield, the body trigger that enemy shots look for, the pick-up range, and the
// hidden parts that his skills show, built by their rows in SkillArt.
class HeroBuilder {
public:
    static SpRole* build(engine::GameObject& world, const BattleArt& art);

    // The flames of attack skill 3: two under fire_layer at his chest.
    static void flames(engine::GameObject& hero, const BattleArt& art, SpRole& role);
    // The blade ring of attack skill 4: eight blades under atk4_layer round his chest.
    static void bladeRing(engine::GameObject& hero, const BattleArt& art, SpRole& role);
    // The aura of attack skill 7: sp_area under atk7_layer at his feet.
    static void aura(engine::GameObject& hero, const BattleArt& art, SpRole& role);
};

}  // namespace scene
