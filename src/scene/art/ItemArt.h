#pragma once

#include "engine/render/Sprite.h"
#include "scene/art/ArtBook.h"

namespace scene {

// The drops that lie on the battle ground, each centred on its pivot with a soft shadow under it.
struct ItemArt {
    engine::SpritePtr exp1;     // a small jade orb
    engine::SpritePtr exp10;    // a large jade orb in a gold ring
    engine::SpritePtr money1;   // a copper coin with a square hole
    engine::SpritePtr money10;  // a gold ingot on a pile of coins
    engine::SpritePtr magnet;   // a lodestone horseshoe
    engine::SpritePtr bomb;     // a black powder bomb
    engine::SpritePtr book;     // a thread-bound skill manual
    engine::SpritePtr merged;   // a golden halo with twinkles round an orb or coin that holds many

    static ItemArt paint(ArtBook& book);
};

}  // namespace scene
