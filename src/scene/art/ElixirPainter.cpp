/*
 * Draws the eight elixir pictures, each on its own square canvas returned by value. paint picks a
 * picture by number; the coloured pills share one routine and the rest have their own. The
 * routines work from back to front: shadow and any halo, an ink silhouette slightly larger than
 * the part, shaded colour on top of it, then ornaments and highlights. Coordinates are canvas
 * pixels with y growing downwards, so the fixed numbers are tied to kSize and would have to change
 * with it.
 */
#include "scene/art/ElixirPainter.h"

#include <cmath>
#include <vector>

#include "scene/art/Emblems.h"
#include "scene/art/Palette.h"
#include "scene/art/Path.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;
using Blend = engine::Painter::Blend;

// All the elixirs share this ground line at y = 108. width is the half-width of the ellipse, not
// its full breadth.
void groundShadow(engine::Painter& canvas, float width) {
    canvas.shadow(Shape::ellipse({64, 108}, {width, 7}), {}, 6, Palette::shadow);
}

// A gold line of cloud scrolls wound around a pill.
void cloudBand(engine::Painter& canvas, Vec2 centre, float radius, Color color) {
    Outline band = Path::arc(centre, {radius * 0.98f, radius * 0.4f}, 10, 170, 18);
    canvas.fill(Path::ribbon(band, [&](float) { return radius * 0.09f; }), color);
    for (float x : {-0.45f, 0.0f, 0.45f}) {
        // The outer scrolls sit higher than the middle one to follow the bow of the band: at
        // radius 35 the middle one is 12.6 pixels below the centre and the other two 10.7.
        Vec2 at = centre + Vec2{x * radius, radius * 0.36f + std::abs(x) * radius * -0.12f};
        canvas.stroke(Shape::circle(at, radius * 0.11f), radius * 0.05f, color);
    }
}

}  // namespace

engine::Painter ElixirPainter::paint(int index) {
    engine::Painter canvas(kSize, kSize);
    // The default takes kind 7 and also any number outside 0 to 7, so every index yields a
    // picture.
    switch (index) {
        case 0:
            pill(canvas, Color::hex(0xC8322A), 35);
            break;
        case 1:
            pill(canvas, Color::hex(0x2F9C74), 35);
            break;
        case 2:
            pill(canvas, Color::hex(0x3A6FC4), 35);
            break;
        case 3:
            pill(canvas, Color::hex(0x8A4CC0), 35);
            break;
        case 4:
            greatPill(canvas);
            break;
        case 5:
            gourd(canvas);
            break;
        case 6:
            bottle(canvas);
            break;
        default:
            frostPill(canvas);
            break;
    }
    return canvas;
}

void ElixirPainter::pill(engine::Painter& canvas, Color color, float radius) {
    // The centre follows from the radius so that the pill just touches the ground line: radius 35
    // gives y = 73, and 73 + 35 = 108.
    Vec2 c{64, 108 - radius};
    groundShadow(canvas, radius * 0.95f);
    canvas.glow(Shape::circle(c, radius), radius * 0.7f, Palette::lighter(color, 0.3f).withAlpha(0.45f));
    Shape ball = Shape::circle(c, radius);
    // The ink goes down 1.5 pixels larger than the ball and the colour then covers all but that
    // margin, which stays as the outline. In the other order only a solid ink disc would remain.
    canvas.fill(ball, Palette::ink, Blend::Over, 1.5f);
    // The gradient starts up and to the left, where the light falls, and reaches its darkest stop
    // just at the opposite rim: the centre is shifted by 0.53 radii, and 0.53 + 1 is about 1.5.
    canvas.fill(ball, Paint::radial(c - Vec2{radius * 0.35f, radius * 0.4f}, radius * 1.5f,
                                    {{0.0f, Palette::lighter(color, 0.55f)},
                                     {0.4f, color},
                                     {1.0f, Palette::darker(color, 0.6f)}}));
    cloudBand(canvas, c, radius, Palette::gold.withAlpha(0.9f));
    canvas.fill(Shape::ellipse(c - Vec2{radius * 0.36f, radius * 0.45f}, {radius * 0.3f, radius * 0.18f}),
                Color::white().withAlpha(0.7f));
    canvas.fill(Shape::circle(c + Vec2{radius * 0.42f, radius * 0.35f}, radius * 0.08f),
                Color::white().withAlpha(0.35f));
}

void ElixirPainter::greatPill(engine::Painter& canvas) {
    Vec2 c{64, 70};
    // Twelve rays at 15, 45 and so on up to 345 degrees. Each widens from 3 to 14 pixels across
    // while fading to nothing at 60 pixels, so its outer end shows no hard edge. They come before
    // the ball, which hides the place where they meet.
    for (int i = 0; i < 12; ++i) {
        Vec2 dir = Vec2{1, 0}.rotated(static_cast<float>(i) * 30.0f + 15.0f);
        Vec2 side{-dir.y, dir.x};
        canvas.fill(
            Outline{c + side * 1.5f, c + dir * 60.0f + side * 7.0f, c + dir * 60.0f - side * 7.0f,
                    c - side * 1.5f},
            Paint::radial(c, 60, Palette::goldLight.withAlpha(0.8f), Palette::goldLight.withAlpha(0.0f)));
    }
    groundShadow(canvas, 32);
    canvas.glow(Shape::circle(c, 34), 20, Palette::goldLight.withAlpha(0.6f));
    Shape ball = Shape::circle(c, 34);
    canvas.fill(ball, Palette::ink, Blend::Over, 1.5f);
    canvas.fill(
        ball,
        Paint::radial(c - Vec2{12, 14}, 52,
                      {{0.0f, Color::hex(0xFFF6D0)}, {0.4f, Palette::gold}, {1.0f, Color::hex(0x8A5A14)}}));
    cloudBand(canvas, c, 34, Palette::cinnabar.withAlpha(0.85f));
    canvas.fill(Shape::ellipse(c - Vec2{12, 15}, {10, 6}), Color::white().withAlpha(0.8f));
    Emblems::sparkle(canvas, {100, 30}, 12, Color::white());
    Emblems::sparkle(canvas, {26, 44}, 8, Color::white());
}

void ElixirPainter::gourd(engine::Painter& canvas) {
    groundShadow(canvas, 30);
    Shape bottom = Shape::circle({64, 80}, 28), top = Shape::circle({64, 44}, 18);
    Shape neck = Shape::roundedRect({58, 20, 12, 14}, 3);
    Shape stopper = Shape::roundedRect({56, 12, 16, 10}, 4);
    // All four silhouettes are inked before any colour, so the colour of one part covers the
    // outline of its neighbour where they overlap, and the gourd reads as a single body.
    for (const Shape* s : {&bottom, &top, &neck, &stopper})
        canvas.fill(*s, Palette::ink, Blend::Over, 1.5f);
    Paint skin = Paint::radial(
        {52, 52}, 62,
        {{0.0f, Color::hex(0xF08A5A)}, {0.45f, Color::hex(0xC8402A)}, {1.0f, Color::hex(0x5A140E)}});
    canvas.fill(bottom, skin);
    canvas.fill(top, skin);
    canvas.fill(neck, Paint::linear({58, 0}, {70, 0}, Color::hex(0xD86A3A), Color::hex(0x7A2014)));
    canvas.fill(stopper, Paint::linear({0, 12}, {0, 22}, Color::hex(0xC9A56A), Palette::wood));
    // The gold band hides the crease between the bulbs. Their circles cross near y = 55.6, about
    // 13.8 pixels either side of the middle, which matches the band's span from x = 50 to 78.
    canvas.fill(Shape::roundedRect({50, 56, 28, 6}, 3),
                Paint::linear({0, 56}, {0, 62}, Palette::goldLight, Palette::goldDark));
    canvas.fill(Path::ribbon(Path::curve({74, 60}, {88, 66}, {84, 86}, 10), [](float) { return 2.0f; }),
                Palette::gold);
    canvas.fill(Outline{{80, 84}, {88, 84}, {90, 98}, {78, 98}}, Palette::cinnabarLight);
    canvas.fill(Shape::ellipse({54, 70}, {7, 11}), Color::white().withAlpha(0.35f));
    canvas.fill(Shape::ellipse({58, 38}, {4, 6}), Color::white().withAlpha(0.35f));
}

void ElixirPainter::bottle(engine::Painter& canvas) {
    groundShadow(canvas, 26);
    // One closed outline in three runs: down the left side, round the foot and up the right side.
    // Each run begins at the point where the last one ended, so a shared point has to be changed
    // in both.
    Outline body = Path::joined(Path::curve({56, 34}, {58, 46}, {40, 60}, {40, 80}, 10),
                                Path::joined(Path::curve({40, 80}, {40, 102}, {88, 102}, {88, 80}, 12),
                                             Path::curve({88, 80}, {88, 60}, {70, 46}, {72, 34}, 10)));
    canvas.fill(body, Palette::ink, Blend::Over, 1.5f);
    canvas.fill(
        body,
        Paint::linear({40, 0}, {88, 0},
                      {{0.0f, Color::hex(0xE8EEF0)}, {0.35f, Color::white()}, {1.0f, Color::hex(0xA8B8C4)}}));
    Color cobalt = Color::hex(0x2A4E9C, 0.9f);
    // Atop colours only where something is already painted, which keeps the ends of the bands from
    // spilling past the porcelain. The body therefore has to come first.
    canvas.fill(Path::ribbon(Path::curve({46, 72}, {64, 62}, {82, 72}, 14), [](float) { return 2.2f; }),
                cobalt, Blend::Atop);
    canvas.fill(Path::ribbon(Path::curve({44, 92}, {64, 100}, {84, 92}, 14), [](float) { return 2.2f; }),
                cobalt, Blend::Atop);
    for (float x : {52.0f, 64.0f, 76.0f}) {
        canvas.stroke(Shape::circle({x, 82}, 4.5f), 2.0f, cobalt);
        canvas.fill(Shape::circle({x, 82}, 1.5f), cobalt);
    }
    canvas.fill(Shape::roundedRect({54, 28, 20, 8}, 3), Palette::ink, Blend::Over, 1.2f);
    canvas.fill(Shape::roundedRect({54, 28, 20, 8}, 3), Color::hex(0xDDE6EA));
    Shape cap = Shape::roundedRect({55, 14, 18, 16}, 6);
    canvas.fill(cap, Palette::ink, Blend::Over, 1.2f);
    canvas.fill(cap, Paint::radial({60, 18}, 18, Palette::cinnabarLight, Palette::cinnabarDark));
    canvas.fill(Shape::ellipse({50, 70}, {4, 10}), Color::white().withAlpha(0.6f));
}

void ElixirPainter::frostPill(engine::Painter& canvas) {
    Vec2 c{64, 74};
    Color ice = Color::hex(0xBFE8FF);
    groundShadow(canvas, 28);
    canvas.glow(Shape::circle(c, 28), 22, ice.withAlpha(0.55f));
    Shape ball = Shape::circle(c, 28);
    canvas.fill(ball, Palette::ink, Blend::Over, 1.5f);
    canvas.fill(
        ball,
        Paint::radial(c - Vec2{10, 11}, 42,
                      {{0.0f, Color::white()}, {0.5f, Color::hex(0xD8EEF8)}, {1.0f, Color::hex(0x6E94B0)}}));
    cloudBand(canvas, c, 28, Color::hex(0x9AB8D0, 0.9f));
    canvas.fill(Shape::ellipse(c - Vec2{10, 13}, {8, 5}), Color::white().withAlpha(0.9f));
    Emblems::sparkle(canvas, {98, 36}, 11, Color::white());
    Emblems::sparkle(canvas, {30, 40}, 8, ice);
}

}  // namespace scene
