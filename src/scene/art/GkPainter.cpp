/*
 * Draws three button marks, each on its own square canvas of kMarkSize pixels, with y running
 * downwards. Each method layers its shapes from back to front and returns the finished canvas. The
 * colours come from the shared palette, and the outlines mostly share one width.
 */
#include "scene/art/GkPainter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Shape.h"
#include "scene/art/Palette.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

constexpr float kMark = static_cast<float>(GkPainter::kMarkSize);
constexpr float kInk = 5.0f;  // outline width in pixels

// Ten corners, 36 degrees apart, alternate between the two radii. The first is at -90 degrees,
// which points up as y runs down: the star below has its top tip at (64, 10).
std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle =
            -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return points;
}

}  // namespace

engine::Painter GkPainter::star() {
    engine::Painter canvas(kMarkSize, kMarkSize);
    // A star reaches 58 above its centre but only about 47 below, so it is moved down 4 pixels to
    // look centred.
    const Vec2 centre{kMark / 2, kMark / 2 + 4};
    const Shape outline = Shape::polygon(starPoints(centre, 58, 25));
    canvas.ink(outline, Paint::linear({0, 10}, {0, kMark - 10}, Palette::goldLight, Palette::goldRich), kInk,
               Palette::woodDark);
    // A bright facet on the upper left, as on the end screen's tiles.
    canvas.fill(Shape::polygon(starPoints(centre + Vec2{-4, -5}, 30, 12)),
                Palette::goldLight.withAlpha(0.55f));
    return canvas;
}

engine::Painter GkPainter::lock() {
    engine::Painter canvas(kMarkSize, kMarkSize);
    canvas.shadow(Shape::roundedRect({22, 56, 84, 64}, 12), {0, 5}, 8, Palette::shadow);
    // The shackle behind the body.
    canvas.fill(Shape::ring({kMark / 2, 54}, 22, 34), Palette::steelDark);
    // Narrower than the dark ring by 3 pixels on either side, which leaves a dark edge. The body
    // painted next hides the lower half of both.
    canvas.fill(Shape::ring({kMark / 2, 54}, 25, 31), Palette::steel);
    canvas.ink(Shape::roundedRect({22, 56, 84, 64}, 12),
               Paint::linear({0, 56}, {0, 120}, Palette::gold, Palette::goldDark), kInk, Palette::woodDark);
    canvas.fill(Shape::circle({kMark / 2, 80}, 9), Palette::woodDark);
    canvas.fill(Shape::segment({kMark / 2, 82}, {kMark / 2, 102}, 8), Palette::woodDark);
    return canvas;
}

engine::Painter GkPainter::video() {
    engine::Painter canvas(kMarkSize, kMarkSize);
    // 108 by 80 pixels, centred, with margins of 10 at the sides and 24 above and below.
    const engine::Rect screen{10, 24, kMark - 20, kMark - 48};
    canvas.shadow(Shape::roundedRect(screen, 16), {0, 5}, 8, Palette::shadow);
    canvas.ink(
        Shape::roundedRect(screen, 16),
        Paint::linear({0, screen.y}, {0, screen.y + screen.h}, Palette::cinnabarLight, Palette::cinnabarDark),
        kInk, Palette::ink);
    canvas.ink(Shape::polygon({{50, 42}, {50, 86}, {88, 64}}), Palette::paper, 3.0f, Palette::ink);
    return canvas;
}

}  // namespace scene
