#pragma once

#include "engine/render/Sprite.h"
#include "scene/art/ArtBook.h"

namespace scene {

// The pieces the battle's one-shot effects are animated from; each is centred on its pivot unless
// its comment says otherwise.
struct EffectSprites {
    engine::SpritePtr spark;       // a gold four-pointed twinkle
    engine::SpritePtr flash;       // soft white light, half a unit across
    engine::SpritePtr shockRing;   // a bright ring, one unit across
    engine::SpritePtr smoke;       // a grey puff
    engine::SpritePtr inkSplat;    // a blot of ink with spatters
    engine::SpritePtr inkRing;     // a brushed ring of ink
    engine::SpritePtr inkDrop;     // a drop of ink flying along +x
    engine::SpritePtr bloodDrop;   // the same in cinnabar
    engine::SpritePtr seal;        // a summoning seal in cinnabar ink
    engine::SpritePtr pillar;      // a column of light rising from its pivot at the bottom
    engine::SpritePtr slash;       // a white crescent cut along +x
    engine::SpritePtr palm;        // the golden palm of the giant hand, fingers up
    engine::SpritePtr lightSword;  // a blade of light pointing down at its pivot, the tip
    engine::SpritePtr fireball;    // the heart of a blast

    static EffectSprites paint(ArtBook& book);
};

}  // namespace scene
