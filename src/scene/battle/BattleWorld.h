#pragma once

class UI_Game;

namespace engine {
class GameObject;
}

namespace scene {

class BattleArt;

// The arena under the battle screen: the ground with the camera's confining outline, the rim that ends
// projectiles, the four layers every spawned object hangs under, the spawn markers and the four
// screen-edge walls.
class BattleWorld {
public:
    // The ground is 40.8 x 22.9 world units, centred on the origin.
    static constexpr float kHalfWidth = 20.4f;
    static constexpr float kHalfHeight = 11.45f;

    static void build(engine::GameObject& world, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
