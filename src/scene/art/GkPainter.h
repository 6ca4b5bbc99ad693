#pragma once

#include "engine/render/Painter.h"

namespace scene {

// The marks of the stage select's buttons: a star (gold, to be tinted black while not yet earned), a
// padlock over a stage still closed, and the film mark of a stage that a video opens.
class GkPainter {
public:
    static constexpr int kMarkSize = 128;

    static engine::Painter star();
    static engine::Painter lock();
    static engine::Painter video();
};

}  // namespace scene
