#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/ScriptRunner.h"
#include "engine/Services.h"

namespace engine {
class Scene;
}

namespace app {

// Listens in on the frame loop of runGame, to record a run or to play one again. Its hooks run at
// fixed places of the loop; a run with a tap has frames of exactly 1/60 s of game time each.
class FrameTap {
public:
    virtual ~FrameTap() = default;

    // The tap that --record or --replay asks for, set in `out` (none without them), the options
    // settled for it (a recording's seed and clock, a replay's switches); the exit code when the run
    // must not start: a recording that cannot be written or read, or flags that do not go with it.
    static std::optional<int> fromOptions(AppOptions& options, const std::string& dataDir,
                                          std::unique_ptr<FrameTap>& out);

    // The services the scene will get, before it is made; a tap may lend others in their place.
    virtual void beforeScene(engine::Services& services) = 0;
    // Once, after the scene is built.
    virtual void afterBuild(engine::Scene& scene) = 0;
    // Whether the window's own input reaches the game (else the platform pumps into a scratch input).
    virtual bool takesPlatformInput() const = 0;
    // A script's command acted on the game past its input (learn, pref, clock).
    virtual void scriptActed(const ScriptRunner::Command& command) = 0;
    // The frame's input, life events and host reports are in place; the scene's frame comes next.
    virtual void beforeFrame(engine::Scene& scene, long frame) = 0;
    // After the frame; false ends the run.
    virtual bool afterFrame(engine::Scene& scene, long frame) = 0;
    // The run is over with `code`; returns the code the process ends with.
    virtual int finish(int code) = 0;
};

}  // namespace app
