#pragma once

class UI_Game;

namespace engine {
class GameObject;
}

namespace scene {

class BattleArt;

// The arena under the battle screen: the ground with the camera's confining outline, the rim (the
// arena's edge, ArenaEdge) that keeps walkers in and ends projectiles, the four layers every spawned
// object hangs under, the spawn markers and the four screen-edge walls.
class BattleWorld {
public:
    static void build(engine::GameObject& world, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
