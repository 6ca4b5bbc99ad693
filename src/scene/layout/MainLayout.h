#pragma once

class UI_Main;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The main menu over the ink landscape: the balance and the sound button along the top, the way into
// the stage select, the four progression tiles, the sign-in with its marker, the notice panel, and the
// screens the menu opens.
class MainLayout {
public:
    static UI_Main* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
