#pragma once

#include <string>

#include "engine/GameObject.h"
#include "scene/layout/UiKit.h"

namespace scene {

// A screen whose own layout has not been made yet: its behaviour, and a paper card with its title so
// that opening it shows where the game is.
class StandInLayout {
public:
    template <class Screen>
    static Screen* build(UiKit& kit, engine::GameObject* canvas, std::string name, std::string title) {
        engine::GameObject* root = kit.node(std::move(name), canvas);
        auto* screen = root->addComponent<Screen>();
        addCard(kit, root, std::move(title));
        return screen;
    }

    // The same with a way back: "btnBack" under the card, bound to the screen's btnClose.
    template <class Screen>
    static Screen* buildClosable(UiKit& kit, engine::GameObject* parent, std::string name, std::string title,
                                 float backX = 0.0f) {
        Screen* screen = build<Screen>(kit, parent, std::move(name), std::move(title));
        UiKit::bind(*addButton(kit, screen->gameObject(), "btnBack", UiKit::ButtonFace::Jade, "返回", backX),
                    *screen, &Screen::btnClose);
        return screen;
    }
    // A button in the row under the card, `x` from the centre.
    static engine::Button* addButton(UiKit& kit, engine::GameObject& root, std::string name,
                                     UiKit::ButtonFace face, std::string caption, float x);

private:
    static void addCard(UiKit& kit, engine::GameObject* root, std::string title);
};

}  // namespace scene
