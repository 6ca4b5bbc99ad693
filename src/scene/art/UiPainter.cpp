/*
 * Paints the interface's pictures in code: a hanging-scroll panel, lacquer buttons, a round sound
 * switch, a brushed title backing, a coin, a seal and a plain white square. Each public function
 * creates its own canvas, layers shapes on it from back to front and returns it, so the order of
 * the draw calls decides what stays visible. Nothing is kept between calls; colours and noise come
 * in as arguments or from fixed constants. The panel is the one picture built with helpers, which
 * draw straight onto the canvas it passes them.
 */
#include "scene/art/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "scene/art/Brush.h"
#include "scene/art/Emblems.h"
#include "scene/art/Palette.h"
#include "scene/art/Path.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
using Blend = engine::Painter::Blend;

// The integer size creates the canvas, and its float twin serves the layout arithmetic, so the two
// cannot drift apart.
constexpr int kPanelSize = 384;
constexpr float kPanel = static_cast<float>(kPanelSize);
constexpr int kButtonWidth = 320;
constexpr int kButtonHeight = 128;
constexpr int kRoundSize = 128;
constexpr Color kSilk = Color::hex(0x2E5248);

}  // namespace

// Silk goes down first, then paper, then the red frame, and the rollers last. The silk spans y 24
// to 360 while the rods cover 11 to 35 and 341 to 369, so both cut ends of the cloth are hidden.
// Moving a roller or the mount means checking that overlap again.
engine::Painter UiPainter::panel(const Noise& noise) {
    engine::Painter canvas(kPanelSize, kPanelSize);
    Rect mount{22, 24, kPanel - 44, kPanel - 48};
    canvas.shadowBelow(Shape::rect(mount), {0, 8}, 12, Palette::shadow);
    canvas.fill(Shape::rect(mount), kSilk);
    canvas.stroke(Shape::rect({mount.x + 0.5f, mount.y, mount.w - 1, mount.h}), 1.5f,
                  Palette::darker(kSilk, 0.4f));
    // Inset only at the sides: the horizontal runs of this outline lie on the silk's top and
    // bottom edges, where the rollers cover them.
    canvas.stroke(Shape::rect({mount.x + 5, mount.y, mount.w - 10, mount.h}), 1.5f,
                  Palette::gold.withAlpha(0.8f));
    Rect paper{40, 48, kPanel - 80, kPanel - 96};
    canvas.fill(Shape::rect(paper), Palette::paper);
    // Must follow the paper fill, which would otherwise paint over the grain, and precede the red
    // lines, which keep their even colour.
    paperGrain(canvas, paper, noise);
    canvas.stroke(Shape::rect({paper.x + 12, paper.y + 14, paper.w - 24, paper.h - 28}), 1.5f,
                  Palette::cinnabar.withAlpha(0.45f));
    canvas.stroke(Shape::rect({paper.x + 16, paper.y + 18, paper.w - 32, paper.h - 36}), 0.8f,
                  Palette::cinnabar.withAlpha(0.35f));
    // Corner brackets inside the frame line.
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the corner picks left or right and bit 1 picks top or bottom; the signs point
        // both arms towards the middle. Corner 0 starts at (62, 72) with signs +1, +1, and corner
        // 3 at (322, 312) with -1, -1.
        float sx = corner % 2 == 0 ? 1.0f : -1.0f, sy = corner < 2 ? 1.0f : -1.0f;
        Vec2 o{corner % 2 == 0 ? paper.x + 22 : paper.x + paper.w - 22,
               corner < 2 ? paper.y + 24 : paper.y + paper.h - 24};
        Color red = Palette::cinnabar.withAlpha(0.6f);
        canvas.fill(Shape::segment(o, o + Vec2{22 * sx, 0}, 2.2f), red);
        canvas.fill(Shape::segment(o, o + Vec2{0, 22 * sy}, 2.2f), red);
        canvas.fill(Shape::segment(o + Vec2{6 * sx, 6 * sy}, o + Vec2{14 * sx, 6 * sy}, 1.6f), red);
        canvas.fill(Shape::segment(o + Vec2{6 * sx, 6 * sy}, o + Vec2{6 * sx, 14 * sy}, 1.6f), red);
    }
    roller(canvas, 8, 30);
    roller(canvas, kPanel - 46, 34);
    return canvas;
}

// Widths come from kPanel, so this fits only a canvas of the panel's size. The gradients run from
// top to top + height, which keeps the shading right for both the 30 and the 34 high roller.
void UiPainter::roller(engine::Painter& canvas, float top, float height) {
    float mid = top + height * 0.5f;
    canvas.shadowBelow(Shape::rect({16, top + 2, kPanel - 32, height - 4}), {0, 6}, 6, Palette::shadow);
    Shape rod = Shape::roundedRect({16, top + 3, kPanel - 32, height - 6}, 4);
    canvas.fill(rod, Palette::ink, Blend::Over, 1.2f);
    canvas.fill(
        rod,
        Paint::linear({0, top}, {0, top + height},
                      {{0.0f, Palette::woodDark}, {0.35f, Color::hex(0x8C5A34)}, {1.0f, Palette::woodDark}}));
    canvas.fill(Shape::rect({16, mid - height * 0.22f, kPanel - 32, 1.5f}), Color::white().withAlpha(0.18f));
    // The caps span x 4 to 22 and 362 to 380, overlapping the rod (16 to 368) by 6 at either end,
    // so they have to be drawn after it.
    for (float x : {4.0f, kPanel - 22.0f}) {
        Shape cap = Shape::roundedRect({x, top, 18, height}, 5);
        canvas.fill(cap, Palette::ink, Blend::Over, 1.2f);
        canvas.fill(cap,
                    Paint::linear(
                        {0, top}, {0, top + height},
                        {{0.0f, Palette::goldDark}, {0.3f, Palette::goldLight}, {1.0f, Palette::goldDark}}));
        canvas.fill(Shape::rect({x + 5, top + 1, 1.5f, height - 2}), Palette::goldDark.withAlpha(0.7f));
        canvas.fill(Shape::rect({x + 11, top + 1, 1.5f, height - 2}), Palette::goldDark.withAlpha(0.7f));
    }
}

void UiPainter::paperGrain(engine::Painter& canvas, Rect area, const Noise& noise) {
    int x0 = static_cast<int>(area.x), y0 = static_cast<int>(area.y);
    int x1 = static_cast<int>(area.x + area.w), y1 = static_cast<int>(area.y + area.h);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Edges browned by age; fibres faint, as the middle is stretched over a large panel.
            float edge = std::min({static_cast<float>(x - x0), static_cast<float>(x1 - 1 - x),
                                   static_cast<float>(y - y0), static_cast<float>(y1 - 1 - y)});
            // The darkening falls off as a square over 26 pixels: the factor is 0.84 on the
            // border, 0.96 at 13 pixels in and 1 from 26 onwards. The clamp stops it from rising
            // again further inside.
            float aged = 1.0f - 0.16f * std::pow(1.0f - engine::clamp01(edge / 26.0f), 2.0f);
            float fibre = 0.985f + 0.03f * noise.at(x * 2, y * 2);
            canvas.shade(x, y, aged * fibre);
        }
    }
}

// Each inner outline shrinks its corner radius by its own inset, which keeps the bands evenly wide
// round the bends: 38 for the dark base, 35 for the face 3 pixels in, 27 for the trim 8 further
// in.
engine::Painter UiPainter::button(const Lacquer& lacquer) {
    engine::Painter canvas(kButtonWidth, kButtonHeight);
    float w = static_cast<float>(kButtonWidth);
    canvas.shadowBelow(Shape::roundedRect({12, 14, w - 24, 102}, 36), {0, 6}, 8, Palette::shadow);
    canvas.fill(Shape::roundedRect({8, 6, w - 16, 108}, 38), Palette::darker(lacquer.dark, 0.4f));
    Shape face = Shape::roundedRect({11, 9, w - 22, 102}, 35);
    canvas.fill(face, Paint::linear({0, 9}, {0, 111},
                                    {{0.0f, Palette::lighter(lacquer.light, 0.15f)},
                                     {0.45f, lacquer.light},
                                     {1.0f, lacquer.dark}}));
    // The shine reaches zero alpha at y 53, exactly the lower edge of its shape, so no seam shows
    // across the face.
    canvas.fill(
        Shape::roundedRect({20, 13, w - 40, 40}, 20),
        Paint::linear({0, 13}, {0, 53}, Color::white().withAlpha(0.28f), Color::white().withAlpha(0.0f)),
        Blend::Atop);
    canvas.stroke(Shape::roundedRect({19, 17, w - 38, 86}, 27), 2.5f, lacquer.trim.withAlpha(0.9f));
    for (float x : {31.0f, w - 31.0f}) {
        canvas.fill(Outline({{x, 52}, {x + 7, 60}, {x, 68}, {x - 7, 60}}), lacquer.trim);
        canvas.fill(Shape::circle({x, 60}, 2), Palette::darker(lacquer.dark, 0.3f));
    }
    return canvas;
}

// Both states share the disc and differ in colours, bell position and the final mark. The discs
// shrink from 57 to 46.5, each leaving a ring of the one beneath: 1.5 of ink, 7.5 of gold, 1.5 of
// dark groove.
engine::Painter UiPainter::soundButton(bool on) {
    engine::Painter canvas(kRoundSize, kRoundSize);
    Vec2 c{64, 62};
    Color face = on ? Color::hex(0x3F8C74) : Color::hex(0x4F605B);
    Color faceDark = on ? Color::hex(0x17463D) : Color::hex(0x252E2D);
    canvas.shadowBelow(Shape::circle(c, 55), {0, 5}, 6, Palette::shadow);
    canvas.fill(Shape::circle(c, 57), Palette::ink);
    canvas.fill(Shape::circle(c, 55.5f),
                Paint::linear({0, 6}, {0, 118}, Palette::goldLight, Palette::goldDark));
    canvas.fill(Shape::circle(c, 48), Palette::darker(Palette::goldDark, 0.4f));
    canvas.fill(Shape::circle(c, 46.5f), Paint::radial(c - Vec2{10, 16}, 70, face, faceDark));
    canvas.fill(
        Shape::ellipse(c - Vec2{0, 24}, {34, 16}),
        Paint::linear({0, 14}, {0, 48}, Color::white().withAlpha(0.25f), Color::white().withAlpha(0.0f)),
        Blend::Atop);
    Color metal = on ? Palette::gold : Color::hex(0xA39A84);
    // With sound on, the bell moves 9 left to make room for the waves on its right.
    Vec2 bellAt = on ? c + Vec2{-9, 2} : c + Vec2{0, 2};
    Emblems::bell(canvas, bellAt, 58, metal);
    if (on) {
        for (float r : {26.0f, 37.0f}) {
            auto arc = Path::arc(bellAt + Vec2{4, 0}, {r, r}, -38, 38, 12);
            // The sine makes each wave 2 wide at its tips and 5 in the middle, at t = 0.5.
            canvas.fill(Path::ribbon(arc, [](float t) { return 2.0f + 3.0f * std::sin(t * engine::kPi); }),
                        Palette::goldLight);
        }
        return canvas;
    }
    Shape slash = Shape::segment(c + Vec2{-30, 30}, c + Vec2{30, -30}, 9);
    canvas.fill(slash, Palette::paper, Blend::Over, 2.0f);
    canvas.fill(slash, Palette::cinnabar);
    return canvas;
}

engine::Painter UiPainter::title(const Noise& noise) {
    engine::Painter canvas(1024, 280);
    // The number beside each position swells from 50 to 200 and shrinks to 36, giving the stroke a
    // full belly and thin ends.
    std::vector<BrushPoint> path = {{{70, 170}, 50},   {{200, 128}, 150}, {{420, 124}, 200},
                                    {{660, 144}, 196}, {{860, 118}, 140}, {{975, 80}, 36}};
    Brush swash(Color::hex(0x14110F, 0.96f), 11u);
    swash.dryness = 0.55f;
    swash.core = 0.7f;
    swash.stroke(canvas, path);
    Brush flick(Color::hex(0x14110F, 0.9f), 12u);
    flick.dryness = 0.75f;
    flick.stroke(canvas, {{{560, 240}, 10}, {{700, 230}, 34}, {{850, 210}, 26}, {{960, 176}, 6}});
    // Ink flung from the brush at both ends.
    for (int i = 0; i < 16; ++i) {
        // Even drops start from x 960 and odd ones from x 50. The second hash argument differs for
        // x, y and size so that these don't move in step, and the fixed seed repeats the same
        // splatter on every call.
        float side = i % 2 == 0 ? 1.0f : -1.0f;
        Vec2 at{side > 0 ? 960.0f + Noise::hash(i, 1, 3u) * 50.0f : 50.0f + Noise::hash(i, 1, 3u) * 60.0f,
                98.0f + Noise::hash(i, 2, 3u) * 120.0f};
        canvas.fill(Shape::circle(at, 1.0f + 4.0f * Noise::hash(i, 3, 3u) * Noise::hash(i, 4, 3u)),
                    Color::hex(0x14110F, 0.85f));
    }
    // Stamped last so that it sits on top of the ink.
    Emblems::seal(canvas, {884, 184, 70, 70}, noise, 3);
    return canvas;
}

engine::Painter UiPainter::coin() {
    engine::Painter canvas(kRoundSize, kRoundSize);
    Emblems::coin(canvas, {63, 62}, 55);
    return canvas;
}

engine::Painter UiPainter::seal(const Noise& noise) {
    engine::Painter canvas(kRoundSize, kRoundSize);
    Emblems::seal(canvas, {8, 8, 112, 112}, noise, 5);
    return canvas;
}

// The fill covers the canvas exactly, leaving no transparent margin.
engine::Painter UiPainter::white() {
    engine::Painter canvas(16, 16);
    canvas.fill(Shape::rect({0, 0, 16, 16}), Color::white());
    return canvas;
}

}  // namespace scene
