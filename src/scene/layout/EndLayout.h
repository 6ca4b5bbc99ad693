#pragma once

#include "engine/render/Sprite.h"

class UI_End;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The result of a battle: a gold victory plaque or a grey defeat plaque over a wide paper scroll: on
// the left the coins won and the stage's item reward (or a word on the result), on the right the
// battle's time, enemies slain and level, and the damage of each skill; the five-times video button
// and OK under them; over a veil that keeps the battle underneath from being pressed. `bombIcon`
// pictures the pick-up bomb in the damage list.
class EndLayout {
public:
    static UI_End* build(UiKit& kit, engine::GameObject* canvas, engine::SpritePtr bombIcon);
};

}  // namespace scene
