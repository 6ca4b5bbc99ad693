#pragma once

#include <memory>

#include "engine/Behaviour.h"

class SkillAll;

// What the two roaming orbs (attack skills 6 and 9) share: the diagonal drift across the screen and
// the turn at its four edge walls ("bullet_wide", BulletWide), and the skill record they work from.
class RoamingOrb : public engine::Behaviour {
public:
    float move_x = 1.0f;  // +1 or -1
    float move_y = 1.0f;
    int coll_wide_index = -1;  // wide_index of the wall that turned the orb last

    // Picks one of the four diagonals at random, each with the chance 1/4.
    void init(SkillAll& t_data);

protected:
    // One step along the diagonal at `speed` world units a second on each axis.
    void travel(float speed);
    // A wall turns the orb to point into the screen along the wall's axis, unless it turned the orb
    // last: an orb lingering at a moving edge turns once. Pointing in rather than reversing matters
    // when the hero outruns the orb and the trailing wall sweeps over it: a reversal would send it
    // out of the screen for good.
    void turnAt(const engine::GameObject& wall);
    // The owned record of the orb's skill, which an upgrade replaces in the skill list; the record
    // the orb was made with while there is none.
    SkillAll* record();

private:
    std::shared_ptr<SkillAll> skill_data;
};
