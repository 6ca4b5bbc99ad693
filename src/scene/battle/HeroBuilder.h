#pragma once

class SpRole;

namespace engine {
class GameObject;
}

namespace scene {

class BattleArt;

// The hero: a heavy body with a solid circle at his feet that the enemies push against, his figure,
// the heal and the shield, the body trigger that enemy shots look for, the pick-up range, and the
// hidden holders of the flames, the blade ring and the aura that his skills show.
class HeroBuilder {
public:
    static SpRole* build(engine::GameObject& world, const BattleArt& art);
};

}  // namespace scene
