#include "scene/BattleArt.h"

#include "scene/art/ArtBook.h"
#include "scene/art/EffectArt.h"
#include "scene/art/EffectSprites.h"
#include "scene/art/EnemyArt.h"
#include "scene/art/FigurePainter.h"
#include "scene/art/GroundArt.h"
#include "scene/art/HeroArt.h"
#include "scene/art/HudArt.h"
#include "scene/art/ItemArt.h"
#include "scene/art/MarkerArt.h"
#include "scene/art/OrbArt.h"
#include "scene/art/OutlineArt.h"
#include "scene/art/ProjectileArt.h"

namespace scene {

BattleArt::BattleArt() {
    ArtBook pages;
    // The biggest images first, so that they take whole shelves and the small ones fill the gaps.
    ground = GroundArt::paint(pages);
    hud = HudArt::paint(pages);
    engine::SpritePtr shadow = FigurePainter::paintShadow(pages);
    hero = HeroArt::paint(pages, shadow);
    foes = EnemyArt::paint(pages, shadow);
    effects = EffectArt(EffectSprites::paint(pages), shadow).figures();
    markers = MarkerArt::paint(pages);
    shots = ProjectileArt::paint(pages);
    items = ItemArt::paint(pages);
    orbs = OrbArt::paint(pages);
    atlases = pages.finish();
    hero.outline = OutlineArt::silhouette(*hero.figure, HeroArt::kOutlinePixels, "shadow");
    for (const auto& atlas : atlases)
        atlas->texture()->setReleasedOnUpload(true);  // painted once: the device's copy is enough
}

}  // namespace scene
