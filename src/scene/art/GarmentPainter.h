#pragma once

#include "engine/Math.h"
#include "scene/art/FigureLook.h"
#include "scene/art/Pen.h"

namespace scene {

// Paints a fighter's body from the soles (the origin) to the neck, and the cape that hangs from the
// shoulders: robes with crossed collars and sashes, tunics, lamellar armour, monks' robes, cloaks.
class GarmentPainter {
public:
    // Art units round the origin (scaled by the look's girth across).
    static engine::Rect box(const FigureLook& look);
    static constexpr engine::Rect kCapeBox{-0.5f, -1.0f, 0.66f, 1.1f};

    static void paint(Pen& pen, const FigureLook& look);
    // Around the cape's top (FigureJoints::capeTop), flowing back.
    static void paintCape(Pen& pen, const FigureLook& look);

private:
    static void skirt(Pen& pen, const FigureLook& look, float hem, float hemWidth);
    static void torso(Pen& pen, const FigureLook& look);
    static void collar(Pen& pen, const FigureLook& look);
    static void sash(Pen& pen, const FigureLook& look);
    static void lamellar(Pen& pen, const FigureLook& look);
    static void kasaya(Pen& pen, const FigureLook& look);
    static void cloak(Pen& pen, const FigureLook& look);
    static void ornaments(Pen& pen, const FigureLook& look);
};

}  // namespace scene
