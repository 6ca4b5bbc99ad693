#pragma once

class UI_Game;

namespace engine {
class GameObject;
class VirtualJoystick;
}  // namespace engine

namespace scene {

class BattleArt;
class UiKit;

// The battle's heads-up display on its own screen canvas: life and level bars top left, the clock top
// centre, the coins and the pause seal top right, the boss bar under the clock, the big-wave banner,
// the skill row, the hidden level-up screen, and the joystick over the lower left (first in the tree,
// so that every button lies above it).
class HudLayout {
public:
    // Where the banner rests is its local (424, -70): the battle slides it there from below.
    static constexpr float kBannerX = 424.0f;
    static constexpr float kBannerHiddenY = -586.0f;

    static engine::VirtualJoystick* build(UiKit& kit, const BattleArt& art, engine::GameObject& canvas,
                                          UI_Game& game);
};

}  // namespace scene
