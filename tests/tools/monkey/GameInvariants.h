#pragma once

#include <string>

namespace engine {
class Scene;
}

// What must hold between any two frames of the running game, whatever the player did: time stands
// still exactly while a panel that stops the battle is open (the tutorial, the level-up choice, the
// pause screen, the revive offer, the end screen), and no coin count is negative.
class GameInvariants {
public:
    // Empty when all hold; otherwise the first broken one.
    static std::string check(engine::Scene& scene);

private:
    // The open panel that stops time, or empty.
    static std::string openTimeStopper();
};
