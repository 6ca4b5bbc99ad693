/*
 * Scales the window's aspect to the fixed canvas height: 1600 x 1000 gives 1728.
 */
#include "engine/render/CanvasShape.h"

#include <algorithm>

namespace engine {

float CanvasShape::widthFor(float windowWidth, float windowHeight) {
    // Negated comparisons send NaN sizes here too.
    if (!(windowWidth > 0.0f) || !(windowHeight > 0.0f)) return kReferenceWidth;
    return std::clamp(kHeight * windowWidth / windowHeight, kNarrowestWidth, kWidestWidth);
}

}  // namespace engine
