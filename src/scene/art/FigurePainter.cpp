/*
 * Turns one look into the separate part sprites that FigureRig hangs on its joints. Each part is
 * drawn in art units by its own painter, through a callback that the book receives along with the
 * box to draw in and a common scale. The sprites come back in one FigureSprites, where an unarmed
 * or capeless look leaves its slot empty.
 */
#include "scene/art/FigurePainter.h"

#include "scene/art/FigureJoints.h"
#include "scene/art/GarmentPainter.h"
#include "scene/art/HeadPainter.h"
#include "scene/art/LimbPainter.h"
#include "scene/art/Palette.h"
#include "scene/art/WeaponPainter.h"

namespace scene {

using engine::SpritePtr;

FigureSprites FigurePainter::paint(ArtBook& book, const FigureLook& look, float ppu) {
    // FigureRig works out the same ratio to place the joints, so both must get the same look: one
    // twice kArtHeight tall gives 2 for sprites and joints alike.
    float s = look.height / FigureJoints::kArtHeight;
    const std::string& n = look.name;
    FigureSprites out;
    out.legBack = book.paint(
        n + "_leg_far", LimbPainter::legBox(look), ppu, [&](Pen& p) { LimbPainter::leg(p, look, true); }, s);
    out.legFront = book.paint(
        n + "_leg", LimbPainter::legBox(look), ppu, [&](Pen& p) { LimbPainter::leg(p, look, false); }, s);
    out.body = book.paint(
        n + "_body", GarmentPainter::box(look), ppu, [&](Pen& p) { GarmentPainter::paint(p, look); }, s);
    out.armBack = book.paint(
        n + "_arm_far", LimbPainter::armBox(look), ppu, [&](Pen& p) { LimbPainter::arm(p, look, true); }, s);
    out.armFront = book.paint(
        n + "_arm", LimbPainter::armBox(look), ppu, [&](Pen& p) { LimbPainter::arm(p, look, false); }, s);
    out.head = book.paint(
        n + "_head", HeadPainter::kBox, ppu, [&](Pen& p) { HeadPainter::paint(p, look); }, s);
    if (look.weapon != FigureLook::Weapon::None)
        out.weapon = book.paint(
            n + "_weapon", WeaponPainter::box(look.weapon), ppu,
            [&](Pen& p) { WeaponPainter::paint(p, look); }, s);
    if (look.cape)
        out.cape = book.paint(
            n + "_cape", GarmentPainter::kCapeBox, ppu, [&](Pen& p) { GarmentPainter::paintCape(p, look); },
            s);
    return out;
}

SpritePtr FigurePainter::paintShadow(ArtBook& book) {
    // The circle of radius 0.5 just fills the one-unit box, so the scale a rig gives this part is
    // its width in world units.
    return book.paint("figure_shadow", {-0.5f, -0.5f, 1.0f, 1.0f}, 64.0f, [](Pen& p) {
        p.fill(p.circle({0, 0}, 0.5f), p.radial({0, 0}, 0.5f,
                                                {{0.0f, Palette::castShadow},
                                                 {0.6f, Palette::castShadow.withAlpha(0.3f)},
                                                 {1.0f, Palette::castShadow.withAlpha(0.0f)}}));
    });
}

}  // namespace scene
