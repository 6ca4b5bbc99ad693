#pragma once

#include "engine/Math.h"
#include "scene/art/FigureLook.h"
#include "scene/art/Pen.h"

namespace scene {

// Paints a fighter's weapon round the grip, pointing along +x.
class WeaponPainter {
public:
    static engine::Rect box(FigureLook::Weapon weapon);
    // Degrees counter-clockwise from +x that the weapon points at while the arm hangs at rest.
    static float restAngle(FigureLook::Weapon weapon);

    static void paint(Pen& pen, const FigureLook& look);
    // A straight double-edged jian, its grip at the origin; also the flying swords.
    static void sword(Pen& pen, float length, engine::Color blade, engine::Color guard, bool tassel);

private:
    static void saber(Pen& pen, const FigureLook& look);
    static void club(Pen& pen, const FigureLook& look);
    static void spear(Pen& pen, const FigureLook& look);
    static void staff(Pen& pen, const FigureLook& look);
    static void fan(Pen& pen, const FigureLook& look);
    static void knives(Pen& pen, const FigureLook& look);
    static void gourd(Pen& pen, const FigureLook& look);
    static void dagger(Pen& pen, const FigureLook& look);
    static void claws(Pen& pen, const FigureLook& look);
    static void glaive(Pen& pen, const FigureLook& look);
    static void beads(Pen& pen, const FigureLook& look);
};

}  // namespace scene
