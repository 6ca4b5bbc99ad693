#pragma once

#include "engine/Math.h"
#include "scene/art/FigureLook.h"
#include "scene/art/Pen.h"

namespace scene {

// Paints a fighter's head around the neck joint: face in three-quarter view looking right, hair
// and headgear.
class HeadPainter {
public:
    // Art units round the neck that every headgear stays inside.
    static constexpr engine::Rect kBox{-0.42f, -0.07f, 0.84f, 0.74f};

    static void paint(Pen& pen, const FigureLook& look);

private:
    static void hairBack(Pen& pen, const FigureLook& look);
    static void face(Pen& pen, const FigureLook& look);
    static void hairFront(Pen& pen, const FigureLook& look);
    static void headgear(Pen& pen, const FigureLook& look);
    static void hood(Pen& pen, const FigureLook& look, bool skull);
};

}  // namespace scene
