/*
 * Draws two finished pictures, each on a new canvas returned by value. The manual is layered back
 * to front in fixed pixel coordinates, with y growing downwards: glow, pages, cover, spine, then
 * the trimmings. Its helpers paint straight onto the canvas they are handed, so the cover has to
 * be in place before they run. The halo is worked out from angles instead, as a fan of wedges
 * sharing one gradient.
 */
#include "scene/art/DrawArtPainter.h"

#include <cmath>
#include <vector>

#include "scene/art/Emblems.h"
#include "scene/art/Palette.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

// Spans x 58 to 206 and y 26 to 230. The pages lie 6 pixels further right and down, reaching 212
// and 236, so a larger cover soon uses up the 256-pixel canvas that must also hold the shadow.
constexpr Rect kCover{58, 26, 148, 204};
constexpr float kSpine = 26.0f;  // the bound edge, left
constexpr float kCorner = 8.0f;
constexpr float kOutline = 3.0f;
// Keep this even: rays alternate long and short by index, and an odd count would put two long ones
// side by side where the circle closes.
constexpr int kRays = 18;
constexpr float kPi = 3.14159265f;

struct Binding {
    Color light, dark, thread;
};
constexpr Binding kOrdinary{Color::hex(0x4A6F8C), Color::hex(0x22384C), Palette::paper};
constexpr Binding kPremium{Palette::cinnabarLight, Palette::cinnabarDark, Palette::gold};

// `by` must stay under half the shorter side, or the size turns negative. The 40 by 132 title slip
// inset by 5 becomes 30 by 122.
Rect inset(Rect r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

}  // namespace

engine::Painter DrawArtPainter::manual(bool premium) {
    const Binding& binding = premium ? kPremium : kOrdinary;
    engine::Painter canvas(kManualSize, kManualSize);
    if (premium)
        canvas.glow(Shape::roundedRect(inset(kCover, 14), kCorner), 22, Palette::goldLight.withAlpha(0.55f));
    // The pages show at the open edges, under the cover.
    const Rect pages{kCover.x + 6, kCover.y + 6, kCover.w, kCover.h};
    canvas.shadowBelow(Shape::roundedRect(pages, kCorner), {4, 8}, 10, Palette::shadow);
    canvas.ink(Shape::roundedRect(pages, kCorner),
               Paint::linear({0, pages.y}, {0, pages.y + pages.h}, Palette::paper, Palette::paperShade),
               kOutline, Palette::ink);
    const Shape cover = Shape::roundedRect(kCover, kCorner);
    canvas.ink(cover,
               Paint::linear({kCover.x, kCover.y}, {kCover.x + kCover.w, kCover.y + kCover.h}, binding.light,
                             binding.dark),
               kOutline, Palette::ink);
    const Rect spine{kCover.x, kCover.y, kSpine, kCover.h};
    // Atop confines the square-cornered strip to what is already painted; a plain fill would
    // square off the cover's rounded left corners.
    canvas.fill(Shape::rect(spine), Palette::darker(binding.dark, 0.25f).withAlpha(0.6f),
                engine::Painter::Blend::Atop);
    stitches(canvas, spine);
    titleSlip(canvas, {kCover.x + kCover.w - 66, kCover.y + 22, 40, 132});
    if (premium) giltCorners(canvas, kCover);
    if (premium) Emblems::sparkle(canvas, {196, 40}, 26, Palette::goldLight);
    return canvas;
}

void DrawArtPainter::stitches(engine::Painter& canvas, Rect spine) {
    const float x = spine.x + spine.w * 0.5f;
    constexpr int kHoles = 5;
    for (int i = 0; i < kHoles; ++i) {
        // Spreads the holes evenly between margins of 20 pixels: for the 204-pixel spine they fall
        // at y 46, 87, 128, 169 and 210. Dividing by kHoles - 1 puts the last one exactly on the
        // lower margin, and needs at least two holes.
        const float y = spine.y + 20.0f + (spine.h - 40.0f) * static_cast<float>(i) / (kHoles - 1);
        // Starts 2 pixels outside the spine so that the thread seems to wrap round the bound edge.
        canvas.fill(Shape::segment({spine.x - 2, y}, {x + 3, y}, 3.5f), Palette::paper);
        canvas.fill(Shape::circle({x + 3, y}, 2.6f), Palette::ink);
    }
    canvas.fill(Shape::segment({x + 3, spine.y + 20}, {x + 3, spine.y + spine.h - 20}, 2.0f),
                Palette::paper.withAlpha(0.7f));
}

void DrawArtPainter::titleSlip(engine::Painter& canvas, Rect slip) {
    canvas.ink(Shape::rect(slip), Palette::paper, 2.0f, Palette::ink);
    canvas.stroke(Shape::rect(inset(slip, 5)), 1.5f, Palette::cinnabar.withAlpha(0.8f));
    // Three brushed characters, read top to bottom.
    const float cx = slip.x + slip.w * 0.5f;
    for (int i = 0; i < 3; ++i) {
        // With the slip at y 48 the characters start at 64, 102 and 140. The last stroke ends at
        // 162, inside the red border at 175.
        const float top = slip.y + 16.0f + 38.0f * static_cast<float>(i);
        canvas.fill(Shape::segment({cx - 9, top + 4}, {cx + 9, top + 2}, 3.0f), Palette::ink);
        canvas.fill(Shape::segment({cx, top - 2}, {cx - 1, top + 22}, 3.0f), Palette::ink);
        canvas.fill(Shape::segment({cx - 8, top + 14}, {cx - 3, top + 20}, 2.6f), Palette::ink);
        canvas.fill(Shape::segment({cx + 8, top + 13}, {cx + 4, top + 21}, 2.6f), Palette::ink);
    }
}

// The left triangles start at the spine's inner edge, not at the cover's corner, so `cover` must
// have a spine of kSpine pixels on its left.
void DrawArtPainter::giltCorners(engine::Painter& canvas, Rect cover) {
    constexpr float kLeg = 30.0f;
    const float left = cover.x, right = cover.x + cover.w, top = cover.y, bottom = cover.y + cover.h;
    const std::vector<std::vector<Vec2>> corners = {
        {{right, top}, {right - kLeg, top}, {right, top + kLeg}},
        {{right, bottom}, {right - kLeg, bottom}, {right, bottom - kLeg}},
        {{left + kSpine, top}, {left + kSpine + kLeg, top}, {left + kSpine, top + kLeg}},
        {{left + kSpine, bottom}, {left + kSpine + kLeg, bottom}, {left + kSpine, bottom - kLeg}},
    };
    for (const auto& corner : corners) {
        // The dark gold has to go first, since it would otherwise hide the lighter gold laid over
        // the same triangle.
        canvas.fill(corner, Palette::goldDark, engine::Painter::Blend::Atop, 1.5f);
        canvas.fill(corner, Palette::gold, engine::Painter::Blend::Atop);
    }
}

engine::Painter DrawArtPainter::halo() {
    engine::Painter canvas(kHaloSize, kHaloSize);
    const float r = kHaloSize * 0.5f;
    const Vec2 centre{r, r};
    // Rays fading out towards the rim, long and short by turns.
    const Paint fade = Paint::radial(centre, r,
                                     {{0.0f, Palette::goldLight.withAlpha(0.9f)},
                                      {0.45f, Palette::gold.withAlpha(0.55f)},
                                      {1.0f, Palette::gold.withAlpha(0.0f)}});
    for (int i = 0; i < kRays; ++i) {
        const float mid = 2.0f * kPi * static_cast<float>(i) / kRays;
        // Rays are 20 degrees apart and this half-width is 4.5, which leaves gaps of 11 degrees
        // between wedges 9 degrees wide.
        const float half = kPi / kRays * 0.45f;
        // Long rays reach 254 pixels and short ones about 198. The gradient is measured to the
        // full radius, so a short ray still has an alpha near 0.23 at its end and shows a distinct
        // tip.
        const float reach = (i % 2 == 0 ? 1.0f : 0.78f) * (r - 2.0f);
        const std::vector<Vec2> wedge = {
            centre,
            centre + Vec2{std::cos(mid - half), std::sin(mid - half)} * reach,
            centre + Vec2{std::cos(mid + half), std::sin(mid + half)} * reach,
        };
        canvas.fill(wedge, fade);
    }
    // Laid last, this soft disc covers the point where all the wedges meet.
    canvas.fill(
        Shape::circle(centre, r * 0.55f),
        Paint::radial(centre, r * 0.55f, Palette::goldLight.withAlpha(0.85f), Palette::gold.withAlpha(0.0f)));
    return canvas;
}

}  // namespace scene
