/*
 * Paints an icon in layers on one canvas: a gold-rimmed dark tile, then a sword with its light,
 * then a seal. Later layers cover earlier ones, so the order of calls matters. Positions are fixed
 * pixels and do not scale with kSize.
 */
#include "scene/art/IconPainter.h"

#include "scene/art/Emblems.h"
#include "scene/art/Noise.h"
#include "scene/art/Palette.h"
#include "scene/art/Path.h"
#include "scene/art/Pose.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

// Middle of the tile's outer square: 10 + 236 / 2 = 128 across, 8 + 236 / 2 = 126 down.
constexpr Vec2 kCentre{128, 126};
constexpr Color kSky = Color::hex(0x4FB3D9);  // the glow of the flying swords' icon
constexpr uint32_t kSealSeed = 27;

void tile(engine::Painter& canvas) {
    const Shape outer = Shape::roundedRect({10, 8, 236, 236}, 46);
    canvas.shadowBelow(outer, {0, 6}, 6, Palette::shadow);
    // Inset by half the stroke's 14 pixels, so the rim spans 10 to 24, where the dark panel
    // begins.
    canvas.stroke(Shape::roundedRect({17, 15, 222, 222}, 39), 14.0f,
                  Paint::linear({0, 8}, {0, 244}, Palette::goldLight, Palette::goldDark));
    canvas.stroke(outer, 2.0f, Palette::ink);
    canvas.fill(Shape::roundedRect({24, 22, 208, 208}, 34),
                Paint::radial(kCentre, 168,
                              {{0.0f, Palette::mix(kSky, Palette::night, 0.5f)},
                               {0.6f, Palette::mix(kSky, Palette::night, 0.85f)},
                               {1.0f, Color::hex(0x101319)}}));
    canvas.stroke(Shape::roundedRect({32, 30, 192, 192}, 28), 2.0f, Palette::gold.withAlpha(0.35f));
}

// One sword from the lower left to the upper right, a streak of light behind it.
void sword(engine::Painter& canvas) {
    const Vec2 from{72, 178}, to{200, 50};
    // The streak starts behind the hilt end, at (52.8, 197.2), and stops 35% along the sword, at
    // (116.8, 133.2).
    const Vec2 tail = from - (to - from) * 0.15f, head = from + (to - from) * 0.35f;
    canvas.fill(
        Path::ribbon(Path::curve(tail, (tail + head) * 0.5f, head, 10), [](float t) { return 22.0f * t; }),
        Paint::linear(tail, head, Color::hex(0x8FE3FF, 0.0f), Color::hex(0x8FE3FF, 0.7f)));
    canvas.glow(Shape::segment(from, to, 6.0f), 18.0f, kSky.withAlpha(0.35f));
    // The distance is about 181 pixels, giving a scale of about 1.81.
    Emblems::sword(canvas, Pose::toward(from, to, (to - from).length() / 100.0f), Palette::cinnabar);
}

}  // namespace

engine::Painter IconPainter::paint() {
    engine::Painter canvas(kSize, kSize);
    tile(canvas);
    sword(canvas);
    const Noise noise(kSealSeed);
    Emblems::seal(canvas, {164, 164, 56, 56}, noise, 5);
    return canvas;
}

}  // namespace scene
