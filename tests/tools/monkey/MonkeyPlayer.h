#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "app/ScriptRunner.h"

namespace engine {
class Scene;
}

// A player who does anything at random, one script command at a time: taps at canvas points, clicks on
// the active buttons, drags, keys, the stick and waits. It remembers its last actions for the report.
class MonkeyPlayer {
public:
    static constexpr size_t kRemembered = 20;

    explicit MonkeyPlayer(uint32_t seed) : random_(seed) {}

    // Feeds this frame's input; starts the next action once the last one is done. False when the
    // script runner refused an action, which is the monkey's own fault (error() says why).
    bool play(engine::Scene& scene);
    long actions() const { return actions_; }
    const std::deque<std::string>& lastActions() const { return last_; }
    const std::string& error() const { return error_; }

private:
    std::string nextAction(engine::Scene& scene);
    // "click PATH" on an active interactable button, or empty when none can be named.
    std::string clickSomething(engine::Scene& scene);
    std::string orTap(std::string click);
    std::string tap();
    std::string drag();
    std::string key();
    std::string stick();
    static bool isFighting(const engine::Scene& scene);
    float uniform(float low, float high);
    int between(int low, int high);

    std::mt19937 random_;
    app::ScriptRunner runner_;
    long actions_ = 0;
    std::deque<std::string> last_;
    std::string error_;
};
