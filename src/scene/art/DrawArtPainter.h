#pragma once

#include "engine/Math.h"
#include "engine/render/Painter.h"

namespace scene {

// The draw screen's pictures: a bound manual of martial arts for each kind of draw (the premium one in
// cinnabar with gilt corners), and the halo of rays behind a reward as it is shown.
class DrawArtPainter {
public:
    static constexpr int kManualSize = 256;
    static constexpr int kHaloSize = 512;

    static engine::Painter manual(bool premium);
    static engine::Painter halo();

private:
    static void stitches(engine::Painter& canvas, engine::Rect spine);
    static void titleSlip(engine::Painter& canvas, engine::Rect slip);
    static void giltCorners(engine::Painter& canvas, engine::Rect cover);
};

}  // namespace scene
