#pragma once

class UI_Main;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// "退出游戏？" over the menu: leave, or stay; hidden until Back on the menu opens it.
class QuitLayout {
public:
    static engine::GameObject* build(UiKit& kit, engine::GameObject* menu, UI_Main& screen);
};

}  // namespace scene
