#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/Affine2D.h"
#include "engine/ui/Graphic.h"

namespace ui_test {

// The axis-aligned box a graphic covers on its canvas, through every transform above it.
inline engine::Rect boundsOnCanvas(const engine::Graphic& g) {
    const engine::Affine2D m = engine::Affine2D::of(g.gameObject());
    const engine::Rect r = g.localRect();
    const engine::Vec2 a = m.apply({r.x, r.y});
    const engine::Vec2 b = m.apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace ui_test
