#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/Recording.h"
#include "core/App.h"

namespace engine {
class Scene;
}

namespace app {

// Reads the game after each frame for a recording and its replay: the frame's state (the generator,
// the physics steps, the battle's statics, the hero, every enemy's place and life; at each check every
// saved value) folded into one chain, so that two runs whose chains agree at a frame agreed at every frame
// before it; the skills the hero gains; each battle's result once it is reached.
class BattleProbe {
public:
    // Frames between two checks of a recording.
    static constexpr long kCheckFrames = 30;

    struct Seen {
        Recording::Check check;
        std::vector<Recording::Skill> skills;  // gained or raised in this frame
        std::optional<Recording::Battle> battle;
    };

    Seen observe(engine::Scene& scene, long frame);
    // Whether a recording keeps the check of this frame.
    static bool isCheckFrame(long frame) { return frame % kCheckFrames == kCheckFrames - 1; }

private:
    uint64_t chain_ = 0;
    std::vector<std::pair<int, int>> skills_;  // index, level: as the last frame left them
    App::Result_type result_ = App::Result_type::Count;
};

}  // namespace app
