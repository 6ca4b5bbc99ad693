#pragma once

#include <memory>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "scene/art/ArtBook.h"

namespace scene {

// The roaming orbs of attack skills 6 and 9 and the orb's shot, in the hero's jade and gold so that
// they never read as an enemy's cinnabar, violet or ice. Each orb is an armature with one looping
// animation "xz" centred on its origin; sizes are world units.
class OrbArt {
public:
    static OrbArt paint(ArtBook& book);

    // A jade pearl 0.8 across in a turning gold ring, with a pulsing halo and two circling motes.
    std::shared_ptr<engine::ArmatureData> shootingOrb;
    // A golden wheel of eight hooked teeth 1.3 across, spinning fast with a flaring glow.
    std::shared_ptr<engine::ArmatureData> touchingOrb;
    // The pearl's shot: a jade needle 0.85 long pointing up.
    engine::SpritePtr needle;
};

}  // namespace scene
