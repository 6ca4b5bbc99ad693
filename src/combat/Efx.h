#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Armature;
}

// A one-shot effect (a hit on the hero, an enemy's birth or death) that removes itself when its
// animation ends; a death checks for the win, a birth makes its enemy.
class Efx final : public engine::BehaviourOf<Efx> {
public:
    engine::Ref<engine::Armature> sp_efx;
    std::string str_efx;  // the animation to play: "efx_dead", "efx_born", or the hit's own
    int born_index = 0;

    void init();
    void EventHandler(const std::string& animationName);
};
