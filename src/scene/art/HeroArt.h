#pragma once

#include <memory>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "scene/art/ArtBook.h"
#include "scene/art/FigureLook.h"

namespace scene {

// The hero: a swordsman in a paper-white robe with jade trim and a cinnabar sash, and the light of
// his heal.
class HeroArt {
public:
    struct Figures {
        std::shared_ptr<engine::ArmatureData> figure;  // "dj" and "xz"
        std::shared_ptr<engine::ArmatureData> heal;    // "jiaxue"
        // The figure's silhouette grown all round (OutlineArt), once the atlases are packed.
        std::shared_ptr<engine::ArmatureData> outline;
    };
    // Pixels the outline stands out round the figure: about 0.05 units.
    static constexpr int kOutlinePixels = 5;

    static FigureLook look();
    static Figures paint(ArtBook& book, const engine::SpritePtr& shadow) {
        return {hero(book, shadow), heal(book), nullptr};
    }
    // "dj" and "xz", both looping; facing right.
    static std::shared_ptr<engine::ArmatureData> hero(ArtBook& book, const engine::SpritePtr& shadow);
    // "jiaxue", once: a jade column of light with rising motes, round the hero's feet.
    static std::shared_ptr<engine::ArmatureData> heal(ArtBook& book);
};

}  // namespace scene
