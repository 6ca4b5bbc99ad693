#pragma once

#include "engine/GameObject.h"

class UI_Get;

namespace scene {

class UiKit;

// The reward popup: a scroll with the reward's picture in a halo on the left and its name, stars and
// attribute lines on the right; one panel for a martial art, one for an elixir; OK under them.
class GetLayout {
public:
    static UI_Get* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
