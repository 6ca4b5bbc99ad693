/*
 * Counts two seconds of physics time after `init`, then has the spawner put a hand at the marker's
 * own place with the attack given, and destroys the marker.
 */
#include "combat/ShowJsHand.h"

#include "combat/Spawner.h"
#include "engine/Scene.h"

namespace {

constexpr float kWarningSeconds = 2.0f;

}  // namespace

void ShowJsHand::init(int t_atk) {
    counter_show = 0.0f;
    show_state = 1;
    hand_atk = t_atk;
}

void ShowJsHand::physicsStep() {
    // Until `init` sets the state to 1 no time is counted.
    if (show_state != 1) return;
    counter_show += scene().time().fixedDeltaTime();
    if (counter_show < kWarningSeconds) return;
    counter_show = 0.0f;
    if (Spawner* spawner = Spawner::Instance()) spawner->addSpsHand(gameObject().position(), hand_atk);
    gameObject().destroy();
}
