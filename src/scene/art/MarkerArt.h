#pragma once

#include "engine/render/Sprite.h"
#include "scene/art/ArtBook.h"

namespace scene {

// Warnings and hazards drawn on the ground.
struct MarkerArt {
    engine::SpritePtr jsHandMarker;  // where a giant hand will fall: 1.6 units across, centred
    engine::SpritePtr toward;        // a charger's aim: its pivot at the bottom, pointing up 3 units
    engine::SpritePtr poisonArea;    // a poison pool 3 units across at scale 1, centred
    engine::SpritePtr poisonCloud;   // a cloud of poison about 1.1 units across, centred
    engine::SpritePtr heroMark;      // the ring round the hero's feet: 1.3 units across, flat, centred

    static MarkerArt paint(ArtBook& book);
};

}  // namespace scene
