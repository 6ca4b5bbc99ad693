#pragma once

#include "engine/Math.h"
#include "scene/art/FigureLook.h"
#include "scene/art/Pen.h"

namespace scene {

// Paints a fighter's arm round the shoulder joint (hanging down, the hand at its end) and leg round
// the hip joint (the boot's toe forward). The far limb is painted in shade.
class LimbPainter {
public:
    static engine::Rect armBox(const FigureLook& look);
    static engine::Rect legBox(const FigureLook& look);

    static void arm(Pen& pen, const FigureLook& look, bool far);
    static void leg(Pen& pen, const FigureLook& look, bool far);
};

}  // namespace scene
