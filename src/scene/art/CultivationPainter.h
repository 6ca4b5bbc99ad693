#pragma once

#include "engine/render/Painter.h"

namespace scene {

// The cultivation screen's pictures: the hero seated cross-legged on a straw cushion, eyes closed,
// hands joined in his lap (his battle look: white robe, jade trim and cape, cinnabar sash, topknot);
// the sun-flame halo of his inner art behind him; the round control that is pressed to cultivate;
// and gold brush digits with an ink outline for the rising numbers.
class CultivationPainter {
public:
    static constexpr int kFigureSize = 560;  // pixels square, the cushion's foot at the bottom centre
    static constexpr int kHaloSize = 640;
    static constexpr int kPressSize = 320;
    static constexpr int kDigitWidth = 96;
    static constexpr int kDigitHeight = 116;

    static engine::Painter seatedHero();
    static engine::Painter halo();
    static engine::Painter pressControl();
    // `digit` 0..9.
    static engine::Painter digit(int digit);
};

}  // namespace scene
