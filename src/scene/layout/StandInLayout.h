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

private:
    static void addCard(UiKit& kit, engine::GameObject* root, std::string title);
};

}  // namespace scene
