#pragma once

#include <functional>

#include "app/AppOptions.h"

namespace engine {
class Scene;
}

namespace app {

// Builds the game's scene on a freshly made scene, before it wakes.
using SceneBuilder = std::function<void(engine::Scene&)>;

// Runs the game with the given flags until the player quits, the frame budget is spent or the script
// ends it; returns the process exit code (non-zero on a failed script or a bad start).
int runGame(const AppOptions& options, const SceneBuilder& build);

}  // namespace app
