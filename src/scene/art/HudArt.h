#pragma once

#include "engine/render/Sprite.h"
#include "scene/art/ArtBook.h"

namespace scene {

// The battle's heads-up display pieces, for UI images (their pixels are canvas pixels at the sizes
// given; images stretch them to their rects). The fill bars fit inside the groove of `barBack`,
// which is 10 pixels in from its sides and 8 from its top and bottom.
struct HudArt {
    engine::SpritePtr barBack;        // 440 x 44
    engine::SpritePtr barLife;        // 420 x 28, red
    engine::SpritePtr barExp;         // 420 x 28, jade
    engine::SpritePtr barBoss;        // 420 x 28, purple-red
    engine::SpritePtr clockPanel;     // 240 x 84, a paper scroll
    engine::SpritePtr pauseButton;    // 96 x 96, a cinnabar seal
    engine::SpritePtr bigWaveBanner;  // 480 x 92 at half size: a red ribbon for a label
    engine::SpritePtr hudPanel;       // 360 x 104 at about two-thirds size: dark glass with gold
    engine::SpritePtr numberGlow;     // 128 x 128 soft gold light behind big numbers

    static HudArt paint(ArtBook& book);
};

}  // namespace scene
