#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/BattleView.h"
#include "sim/Bot.h"
#include "sim/ChoicePolicy.h"

namespace engine {
class Scene;
}

namespace sim {

// Plays the windowed game's battles as the simulator plays them (`wuxia --bot kite`): while a battle is
// open, each frame the bot steers from what the last frame left, a level-up is answered by the choice
// policy and the revive offer is refused. Outside a battle the stick is the player's again.
class WindowPilot {
public:
    WindowPilot(std::unique_ptr<Bot> bot, ChoicePolicy choice) : bot_(std::move(bot)), choice_(choice) {}

    // A pilot for the names of --bot and --choice; none, with `error` set, for a name neither knows.
    static std::unique_ptr<WindowPilot> make(std::string_view bot, std::string_view choice,
                                             std::string& error);

    // Before the scene's frame, after the script's input.
    void beforeFrame(engine::Scene& scene);

private:
    std::unique_ptr<Bot> bot_;
    ChoicePolicy choice_;
    BattleView view_;
    std::vector<const SkillAll*> offered_;
};

}  // namespace sim
