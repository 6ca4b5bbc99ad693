#pragma once

#include "combat/HubFace.h"

class SpRole;

// The hero's learned skills as he meets them: he asks for their set-up and their turn and never names
// a skill, so that the combatants stand below the skills that hit them.
class HeroSkills : public HubFace<HeroSkills> {
public:
    // The battle factors of the learned base skills, then each learned attack skill's set-up on him.
    virtual void setUpSkills(SpRole& hero) = 0;
    // Each learned attack skill's turn, in his order.
    virtual void stepSkills(SpRole& hero) = 0;
};
