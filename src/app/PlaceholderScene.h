#pragma once

namespace engine {
class Scene;
}

namespace app {

// A small scene that proves the layer end to end: a hero under the joystick, a Chinese label and a
// button. It goes when the game's cover screen arrives.
void buildPlaceholderScene(engine::Scene& scene);

}  // namespace app
