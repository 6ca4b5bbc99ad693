#pragma once

class App;
class UI_Game;

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

class BattleArt;
class UiKit;

// The battle screen "ui_game": a root-level world object (never under the screens' canvas, which
// would draw the world as UI) holding the arena and the hero, and a heads-up display on a screen
// canvas of its own that draws and takes the pointer below the screens' canvas, so that menus and
// dialogs lie over it. While "ui_game" is hidden nothing of the battle steps or draws. Also makes
// every template the battle spawns from and sets the layer matrix.
class BattleScene {
public:
    static constexpr int kHudSortingOrder = -10;  // below the screens' canvas (0)

    static UI_Game* build(engine::Scene& scene, UiKit& kit, const BattleArt& art, App& app,
                          engine::Camera& camera);
    // Into a root-level "ui_game" made beforehand (to keep its place in the tree).
    static UI_Game* build(engine::GameObject& root, UiKit& kit, const BattleArt& art, App& app,
                          engine::Camera& camera);
};

}  // namespace scene
