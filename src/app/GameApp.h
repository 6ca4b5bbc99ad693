#pragma once

#include <functional>

#include "app/AppOptions.h"
#include "platform/VideoHostBridge.h"
#include "scene/GameScene.h"

namespace engine {
class Scene;
}

namespace app {

class FrameTap;

// Builds the game's scene on a freshly made scene, before it wakes.
using SceneBuilder = std::function<void(engine::Scene&)>;

// Called once a frame, after the script's input and before the scene's frame, to drive or watch the
// game from outside (the monkey test); false ends the run as a quit does.
using FrameHook = std::function<bool(engine::Scene&)>;

// Runs the game with the given flags until the player quits, the frame budget is spent, the script or
// the hook ends it; returns the process exit code (non-zero on a failed script or a bad start).
// `afterFrame` runs after every frame, from the first one on, once it was shown (or, headless, run).
// `tap` records the run or plays a recording again.
int runGame(const AppOptions& options, const SceneBuilder& build, const FrameHook& eachFrame = {},
            const SceneBuilder& afterFrame = {}, FrameTap* tap = nullptr);

// The game as a player starts it, on a window or a phone: the first screen first, and in the frames
// after the first the rest of the screens' pictures, the sounds and, once the player has consented,
// the battle. `eachFrame` drives it as runGame's does (wuxia --bot).
int playGame(const AppOptions& options, const scene::GameScene::Content& content, FrameTap* tap = nullptr,
             const FrameHook& eachFrame = {});

// The game's names for the desktop's host (unless --no-videos): the host methods it calls and the
// receiver of a watched reward video.
platform::VideoHostBridge::Names videoHostNames();

}  // namespace app
