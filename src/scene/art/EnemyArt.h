#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "scene/art/ArtBook.h"

namespace scene {

// Paints and rigs every foe: each armature has "dj" and "xz" looping and "gj" once, and faces left
// unmirrored. An elite is its kind grown a little, with a golden flame burning round its feet.
class EnemyArt {
public:
    struct Roster {
        std::vector<std::shared_ptr<engine::ArmatureData>> enemies;  // kind + 3 x stage
        std::vector<std::shared_ptr<engine::ArmatureData>> elites;   // the same kinds as elites
        std::vector<std::shared_ptr<engine::ArmatureData>> bosses;   // one per stage
    };

    static Roster paint(ArtBook& book, const engine::SpritePtr& shadow);

private:
    static engine::SpritePtr eliteAura(ArtBook& book);
};

}  // namespace scene
