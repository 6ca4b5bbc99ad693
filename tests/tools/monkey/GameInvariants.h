#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Tracked.h"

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

    // A screen is open while its object is active in the tree.
    template <class Screen>
    static bool isOpen(const engine::Ref<Screen>& screen) {
        return screen && screen->gameObject().activeInHierarchy();
    }

private:
    // The open panel that stops time, or empty.
    static std::string openTimeStopper();
};
