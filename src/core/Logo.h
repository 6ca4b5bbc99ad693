#pragma once

#include "engine/Behaviour.h"

// The consent panel over the cover. It shows until the player has agreed once; the ad SDK starts only
// after that.
class Logo final : public engine::BehaviourOf<Logo> {
public:
    // 1: agree (saved), close the panel and start the ad SDK; 0: decline and quit; anything else: nothing.
    void btnPress(int index);
};
