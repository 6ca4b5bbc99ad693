#pragma once

class UI_Main;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The main menu: the coin balance on a bar along the top and the way into the first battle.
class MainLayout {
public:
    static UI_Main* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
