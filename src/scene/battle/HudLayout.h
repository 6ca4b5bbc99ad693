#pragma once

class UI_Game;

namespace engine {
class GameObject;
class VirtualJoystick;
}  // namespace engine

namespace scene {

class BattleArt;
class UiKit;

// The battle's heads-up display on its own screen canvas, inside the safe area: life and level bars top
// left over the skill bar, the clock top centre, the coins and the pause seal top right over the boss
// bar, the big-wave banner, the hidden level-up screen, and the floating joystick over the whole left
// half (first in the tree, so that every button lies above it).
class HudLayout {
public:
    // Where the banner rests is its local (424, -70): the battle slides it there from below.
    static constexpr float kBannerX = 424.0f;
    static constexpr float kBannerHiddenY = -586.0f;

    static engine::VirtualJoystick* build(UiKit& kit, const BattleArt& art, engine::GameObject& canvas,
                                          UI_Game& game);
};

}  // namespace scene
