/*
 * Paints a square emblem for each martial art by laying shapes over one another on a fresh canvas.
 * A disc tinted with the art's tone and ringed by a brush stroke goes down first, then one painter
 * chosen by index adds the weapon or hand. Later fills cover earlier ones, so the order of the
 * calls decides what lies in front. Most weapons are drawn through a Pose, in units running from 0
 * to 100 along their length, while the hands use canvas pixels directly. Nothing is kept between
 * calls, and the noise passed in is only read.
 */
#include "scene/art/EquipPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "scene/art/Brush.h"
#include "scene/art/Emblems.h"
#include "scene/art/Palette.h"
#include "scene/art/Path.h"
#include "scene/art/Pose.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
using Blend = engine::Painter::Blend;

// The middle of the 256-pixel canvas. With a radius of 100 the disc leaves 28 pixels on each side
// for its shadow and for tips that reach past the rim; a different kSize would need new
// coordinates throughout the painters.
constexpr Vec2 kCentre{128, 128};
constexpr float kRadius = 100.0f;
// How far the ink fill reaches beyond a shape, so that a dark rim still shows once the paint has
// covered the shape itself.
constexpr float kOutline = 2.0f;

// The order must match the cases in paint, since one index picks both the tone and the emblem.
constexpr std::array<Color, EquipPainter::kCount> kTones = {
    Color::hex(0x3E7CB1),  // sword
    Color::hex(0xC98E2A),  // palm
    Color::hex(0xB3362C),  // fist
    Color::hex(0x8A5A2B),  // staff
    Color::hex(0x2F7D6D),  // fan
    Color::hex(0x6A4C8C),  // needles
    Color::hex(0x5E7D2F),  // bow
    Color::hex(0x2E4A7D),  // saber
    Color::hex(0xB5562A),  // whip
    Color::hex(0x8E3B63),  // zither
};

// Inks every part before painting any, so the paint covers the ink where parts overlap and they
// read as one silhouette. Inking and painting part by part would leave a line across each join.
// The paint goes down in list order, so later parts lie on top.
void outlined(engine::Painter& canvas, std::initializer_list<const Shape*> parts, const Paint& paint) {
    for (const Shape* s : parts)
        canvas.fill(*s, Palette::ink, Blend::Over, kOutline);
    for (const Shape* s : parts)
        canvas.fill(*s, paint);
}

}  // namespace

// The cast to an unsigned type comes before the remainder, so the result stays inside the table
// whatever the index; 10 gives the sword's tone again.
Color EquipPainter::tone(int index) {
    return kTones[static_cast<size_t>(index) % kTones.size()];
}

// The backdrop has to come first because it fills the whole disc and would hide an emblem painted
// earlier. The index also serves as its seed, which gives each art its own grain and ring.
engine::Painter EquipPainter::paint(int index, const Noise& noise) {
    engine::Painter canvas(kSize, kSize);
    backdrop(canvas, tone(index), noise, index);
    switch (index) {
        case 0:
            // The last number is pixels per unit and goes with the distance between the two
            // points: they lie about 204 pixels apart, and 204 / 2.04 makes the sword 100 units
            // long. Moving either point means working the scale out again, here and in the other
            // poses.
            Emblems::sword(canvas, Pose::toward({62, 198}, {206, 54}, 2.04f), Palette::cinnabar);
            break;
        case 1:
            palm(canvas);
            break;
        case 2:
            fist(canvas);
            break;
        case 3:
            staff(canvas);
            break;
        case 4:
            fan(canvas);
            break;
        case 5:
            needles(canvas);
            break;
        case 6:
            bow(canvas);
            break;
        case 7:
            Emblems::saber(canvas, Pose::toward({68, 190}, {214, 50}, 2.02f), Palette::cinnabar);
            break;
        case 8:
            whip(canvas);
            break;
        default:
            zither(canvas);
            break;
    }
    return canvas;
}

// Lays down the shadow, the washed disc and the brushed ring, in that order, so the ring covers
// the edge of the wash.
void EquipPainter::backdrop(engine::Painter& canvas, Color tone, const Noise& noise, int seed) {
    Shape disc = Shape::circle(kCentre, kRadius);
    canvas.shadowBelow(disc, {0, 6}, 10, Palette::shadow);
    // A wash lighter where the light falls, pooling darker in the grain of the paper. The colours come
    // from a table by squared distance from the light and by the grain, which keeps the disc cheap.
    Vec2 light = kCentre - Vec2{22, 26};
    // The light sits about 34 pixels off centre, so the far rim is about 134 pixels from it. A
    // reach of 150 keeps the whole disc inside the gradient.
    float reach = kRadius * 1.5f;
    Paint wash = Paint::radial(light, reach,
                               {{0.0f, Palette::mix(tone, Palette::paper, 0.6f)},
                                {0.5f, Palette::mix(tone, Palette::paper, 0.2f)},
                                {1.0f, Palette::darker(tone, 0.3f)}});
    // 64 steps of distance by 8 depths of grain make 512 colours, stored with the 8 depths of a
    // step side by side.
    constexpr int kSteps = 64, kPools = 8;
    std::array<Color, kSteps * kPools> shades;
    Color pool = Palette::darker(tone, 0.45f);
    for (int i = 0; i < kSteps; ++i) {
        // Steps are even in squared distance, so the square root turns a step back into pixels:
        // step 16 is sampled about 76 pixels from the light. The gradient is radial, so sampling
        // along x serves for every direction.
        Color base = wash.at(light + Vec2{reach * std::sqrt(static_cast<float>(i) / (kSteps - 1)), 0});
        // Depth 0 is the plain wash and depth 7 is 45 percent of the way to the pool colour.
        for (int k = 0; k < kPools; ++k)
            shades[static_cast<size_t>(i * kPools + k)] =
                Palette::mix(base, pool, 0.45f * static_cast<float>(k) / (kPools - 1));
    }
    // Maps squared distance to a step, the inverse of the square root above: 75 pixels from the
    // light gives 5625 x 0.0028 = 15.75, which rounds to step 16. No root is needed per pixel.
    float scale = static_cast<float>(kSteps - 1) / (reach * reach);
    canvas.fillWith(disc, [&](Vec2 p) {
        int step = std::min(kSteps - 1, static_cast<int>((p - light).lengthSquared() * scale + 0.5f));
        // Multiplying the position by 1.5 makes the grain finer, and the seed shifts the patch of
        // noise by 41 for each art so that their stains differ.
        float n = noise.at(static_cast<int>(p.x * 1.5f) + seed * 41, static_cast<int>(p.y * 1.5f));
        // Noise up to 0.45 leaves the wash plain, 0.6 gives depth 2, and from about 0.92 the depth
        // is the full 7. The clamp keeps both ends inside the table.
        int depth = std::clamp(static_cast<int>((n - 0.45f) * 2.0f * (kPools - 1) + 0.5f), 0, kPools - 1);
        return shades[static_cast<size_t>(step * kPools + depth)];
    });
    Brush enso(Palette::darker(tone, 0.65f).withAlpha(0.95f), static_cast<uint32_t>(seed) + 40u);
    enso.dryness = 0.55f;
    enso.core = 0.4f;
    // The sweep covers 330 degrees, so a gap of 30 stays open in the ring. Each seed turns the gap
    // by another 37 degrees, so no two of the ten emblems have it in the same place.
    float start = 110.0f + static_cast<float>(seed) * 37.0f;
    enso.stroke(canvas, Brush::pressed(Path::arc(kCentre, {kRadius - 3, kRadius - 3}, start, start + 330, 28),
                                       9, 20, 4));
}

// Works from back to front: rays and glow, the hand as one silhouette, the creases on it, and last
// the cuff, which hides the lower end of the wrist.
void EquipPainter::palm(engine::Painter& canvas) {
    Vec2 heart{128, 126};
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays 22.5 degrees apart close the circle. Each widens from 4 pixels at the heart
        // to 18 at a distance of 104, and its paint fades to nothing there, so the blunt end
        // doesn't show.
        Vec2 dir = Vec2{1, 0}.rotated(static_cast<float>(i) * 22.5f + 11.0f);
        Vec2 side{-dir.y, dir.x};
        canvas.fill(Outline({heart + side * 2.0f, heart + dir * 104.0f + side * 9.0f,
                             heart + dir * 104.0f - side * 9.0f, heart - side * 2.0f}),
                    Paint::radial(heart, 104, Palette::goldLight.withAlpha(0.7f),
                                  Palette::goldLight.withAlpha(0.0f)));
    }
    canvas.glow(Shape::circle(heart, 40), 36, Palette::goldLight.withAlpha(0.45f));
    Shape palmShape = Shape::roundedRect({90, 112, 78, 78}, 28);
    Shape f1 = Shape::segment({101, 124}, {100, 66}, 19);
    Shape f2 = Shape::segment({119, 122}, {119, 52}, 19.5f);
    Shape f3 = Shape::segment({137, 122}, {138, 56}, 19);
    Shape f4 = Shape::segment({154, 126}, {157, 74}, 17);
    Shape thumb = Shape::segment({100, 170}, {68, 134}, 20);
    Shape wrist = Shape::roundedRect({100, 176, 58, 36}, 12);
    Shape cuff = Shape::roundedRect({92, 196, 74, 24}, 7);
    // Passing all the parts together leaves no ink between the fingers; the thin gold lines that
    // follow part them instead.
    outlined(canvas, {&wrist, &thumb, &palmShape, &f1, &f2, &f3, &f4},
             Paint::linear({0, 48}, {0, 210}, Palette::goldLight, Color::hex(0xD9A945)));
    // These fall midway between the finger centres at 101, 119, 137 and 155, so they must move
    // with the fingers.
    for (float x : {110.0f, 128.0f, 146.0f})
        canvas.fill(Shape::segment({x, 124}, {x, 92}, 1.6f), Palette::goldDark.withAlpha(0.75f));
    // Two rows of joints cross the fingers. The one at x = 155 is the shortest finger, so its
    // marks sit 8 pixels lower.
    for (float y : {88.0f, 104.0f})
        for (float x : {101.0f, 119.0f, 137.0f, 155.0f})
            canvas.fill(Shape::segment({x - 5, y + (x > 150 ? 8 : 0)}, {x + 5, y + (x > 150 ? 8 : 0)}, 1.6f),
                        Palette::goldDark.withAlpha(0.7f));
    canvas.fill(Path::ribbon(Path::curve({104, 150}, {126, 160}, {156, 140}, 10), [](float) { return 2.0f; }),
                Palette::goldDark.withAlpha(0.6f));
    canvas.fill(Path::ribbon(Path::curve({110, 170}, {116, 150}, {140, 130}, 10), [](float) { return 1.6f; }),
                Palette::goldDark.withAlpha(0.5f));
    canvas.fill(cuff, Palette::ink, Blend::Over, kOutline);
    canvas.fill(cuff, Paint::linear({0, 196}, {0, 220}, Palette::cinnabarLight, Palette::cinnabarDark));
    canvas.fill(Shape::rect({94, 200, 70, 2}), Palette::gold);
}

// Unlike the open palm, the fingers and thumb are inked one at a time over the finished back of
// the hand, which keeps a dark line around each of them.
void EquipPainter::fist(engine::Painter& canvas) {
    Vec2 heart{128, 118};
    std::vector<Vec2> star;
    for (int i = 0; i < 24; ++i) {
        // Even points reach 104 pixels. For odd ones i % 4 is 1 or 3, so the notches alternate
        // between 67 and 77 and the star looks less regular.
        float r = i % 2 == 0 ? 104.0f : 62.0f + 10.0f * static_cast<float>(i % 4) / 2.0f;
        star.push_back(heart + Vec2{r, 0}.rotated(static_cast<float>(i) * 15.0f));
    }
    canvas.fill(Outline(star), Paint::radial(heart, 104, Palette::goldLight.withAlpha(0.9f),
                                             Palette::cinnabarLight.withAlpha(0.2f)));
    Paint bronze = Paint::linear({0, 70}, {0, 200}, Color::hex(0xE0B070), Color::hex(0x7A4E22));
    Shape back = Shape::roundedRect({78, 72, 100, 86}, 26);
    Shape wrist = Shape::roundedRect({98, 150, 62, 56}, 14);
    outlined(canvas, {&wrist, &back}, bronze);
    for (int i = 0; i < 4; ++i) {
        float x = 80.0f + static_cast<float>(i) * 24.0f;
        // Fingers are 25 wide at steps of 24, so neighbours overlap by a pixel and no gap opens.
        // The two outer ones start 6 pixels lower to round the row of knuckles.
        Shape finger = Shape::roundedRect({x, 70.0f + (i == 0 || i == 3 ? 6.0f : 0.0f), 25, 60}, 11);
        canvas.fill(finger, Palette::ink, Blend::Over, kOutline);
        canvas.fill(finger, bronze);
        canvas.fill(Shape::ellipse({x + 12.5f, 84.0f + (i == 0 || i == 3 ? 6.0f : 0.0f)}, {7, 5}),
                    Color::white().withAlpha(0.35f));
        canvas.fill(Shape::segment({x + 5, 108}, {x + 20, 108}, 1.8f), Color::hex(0x5A3814, 0.7f));
    }
    // Has to follow the fingers, as it folds across the lower ends of the first three.
    Shape thumb = Shape::roundedRect({78, 122, 74, 28}, 14);
    canvas.fill(thumb, Palette::ink, Blend::Over, kOutline);
    canvas.fill(thumb, bronze);
    canvas.fill(Shape::ellipse({140, 130}, {8, 4}), Color::white().withAlpha(0.3f));
    Shape cuff = Shape::roundedRect({92, 184, 74, 26}, 7);
    canvas.fill(cuff, Palette::ink, Blend::Over, kOutline);
    canvas.fill(cuff, Paint::linear({0, 184}, {0, 210}, Palette::cinnabarLight, Palette::cinnabarDark));
    canvas.fill(Shape::rect({94, 189, 70, 2}), Palette::gold);
    // Force lines bursting from the knuckles.
    for (float a : {-150.0f, -120.0f, -90.0f, -60.0f, -30.0f}) {
        // Only the slant is taken from the angle. The next line forces y to be negative, which is
        // up on this canvas, so the lines burst upwards whichever way the rotation turns.
        Vec2 dir = Vec2{1, 0}.rotated(-a);
        dir = {dir.x, -std::abs(dir.y)};
        canvas.fill(Shape::segment(heart + dir * 70.0f, heart + dir * 96.0f, 4.0f),
                    Palette::paper.withAlpha(0.85f));
    }
}

// The wound ribbons go down first, so the shaft and its bands cover the places where they cross
// the middle.
void EquipPainter::staff(engine::Painter& canvas) {
    Pose pose = Pose::toward({42, 212}, {214, 44}, 2.4f);
    // Whirling force wound around the staff.
    for (float phase : {0.0f, 3.1f}) {
        // The phases 0 and 3.1 are nearly half a turn apart, so the two ribbons swing to opposite
        // sides and seem to twine. Over units 8 to 92 each makes about one and a half waves.
        Outline spine;
        for (int i = 0; i <= 24; ++i) {
            float u = 8.0f + 84.0f * static_cast<float>(i) / 24.0f;
            spine.push_back(pose.at(u, 13.0f * std::sin(u * 0.11f + phase)));
        }
        canvas.fill(Path::ribbon(spine, [](float t) { return 1.0f + 6.0f * std::sin(t * engine::kPi); }),
                    Palette::goldLight.withAlpha(0.55f));
    }
    Shape shaft = pose.segment({0, 0}, {100, 0}, 6.5f);
    canvas.fill(shaft, Palette::ink, Blend::Over, kOutline);
    canvas.fill(shaft,
                Paint::linear(
                    pose.at(0, -3.3f), pose.at(0, 3.3f),
                    {{0.0f, Color::hex(0xC08850)}, {0.4f, Color::hex(0x8C5A30)}, {1.0f, Palette::woodDark}}));
    // The bands sit at both ends and across the middle of the 100-unit shaft, and at 8 units wide
    // they stand proud of its 6.5.
    for (auto [a, b] : {std::pair{0.0f, 8.0f}, std::pair{45.0f, 55.0f}, std::pair{92.0f, 100.0f}}) {
        Shape band = pose.segment({a, 0}, {b, 0}, 8.0f);
        canvas.fill(band, Palette::ink, Blend::Over, kOutline);
        canvas.fill(band,
                    Paint::linear(pose.at(0, -4), pose.at(0, 4), Palette::goldLight, Palette::goldDark));
        canvas.fill(pose.segment({a + 2, 0}, {a + 2, 0}, 8.0f), Palette::goldDark.withAlpha(0.6f));
    }
    canvas.fill(pose.segment({10, -1.6f}, {90, -1.6f}, 1.2f), Color::white().withAlpha(0.35f));
}

void EquipPainter::fan(engine::Painter& canvas) {
    Vec2 pivot{128, 196};
    // Angles in degrees with y pointing down, so negative ones lie above the pivot. The two limits
    // are even about -90, which makes the fan stand upright with a spread of 152 degrees.
    constexpr float from = -166.0f, to = -14.0f, outer = 118.0f, inner = 38.0f;
    // The outer edge runs from left to right and the hub back from right to left. Joined, they go
    // once round the leaf; with both in the same direction the outline would cross itself.
    auto edge = Path::arc(pivot, {outer, outer}, from, to, 40);
    auto hub = Path::arc(pivot, {inner, inner}, to, from, 16);
    Outline leaf = Path::joined(edge, hub);
    // Tassel behind the fan.
    canvas.fill(Shape::segment(pivot, pivot + Vec2{6, 34}, 2.5f), Palette::jadeDark);
    canvas.fill(
        Outline({pivot + Vec2{2, 30}, pivot + Vec2{14, 30}, pivot + Vec2{16, 52}, pivot + Vec2{0, 52}}),
        Palette::jade);
    canvas.fill(leaf, Palette::ink, Blend::Over, kOutline);
    canvas.fill(leaf, Paint::radial(pivot, outer, Palette::paperDark, Palette::paper));
    // Shades every second one of twelve panels, each about 12.7 degrees wide, to suggest pleats.
    // The first and last angles of a panel are also rib angles, so the ribs drawn later cover its
    // edges.
    for (int i = 0; i < 12; i += 2) {
        float a0 = from + (to - from) * static_cast<float>(i) / 12.0f;
        float a1 = from + (to - from) * static_cast<float>(i + 1) / 12.0f;
        auto fold = Path::joined(Path::arc(pivot, {outer, outer}, a0, a1, 4),
                                 Path::arc(pivot, {inner, inner}, a1, a0, 2));
        canvas.fill(Outline(fold), Palette::paperShade.withAlpha(0.22f), Blend::Atop);
    }
    // A small painting on the leaf: a red sun over two peaks.
    canvas.fill(Shape::circle({158, 112}, 11), Palette::cinnabar.withAlpha(0.85f), Blend::Atop);
    // The paint fades to nothing at y = 170, where the peaks end, so their base shows no hard
    // line.
    canvas.fill(Outline({{60, 170}, {92, 112}, {112, 140}, {132, 100}, {178, 170}}),
                Paint::linear({0, 100}, {0, 170}, Palette::inkSoft.withAlpha(0.75f),
                              Palette::inkSoft.withAlpha(0.0f)),
                Blend::Atop);
    // Twelve panels need thirteen ribs. The two outermost are guards, thicker and 2 pixels longer
    // than the leaf, while the others stop 6 pixels short of its edge.
    for (int i = 0; i <= 12; ++i) {
        float a = (from + (to - from) * static_cast<float>(i) / 12.0f) * engine::kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)};
        bool guard = i == 0 || i == 12;
        canvas.fill(Shape::segment(pivot + dir * 8.0f, pivot + dir * (guard ? outer + 2 : outer - 6),
                                   guard ? 6.0f : 2.0f),
                    guard ? Palette::woodDark : Palette::wood.withAlpha(0.8f));
    }
    // Drawn last to hide the inner ends of the ribs, which start 8 pixels from the pivot.
    canvas.fill(Shape::circle(pivot, 8), Palette::ink);
    canvas.fill(Shape::circle(pivot, 6.5f),
                Paint::radial(pivot - Vec2{2, 2}, 8, Palette::goldLight, Palette::goldDark));
}

void EquipPainter::needles(engine::Painter& canvas) {
    Vec2 blossom{122, 136};
    // All five petals are inked before any is coloured, for the same reason as in outlined:
    // otherwise a petal's ink would cut into the neighbour painted before it.
    for (int i = 0; i < 5; ++i) {
        Vec2 at = blossom + Vec2{0, -17}.rotated(static_cast<float>(i) * 72.0f);
        Shape petal = Shape::circle(at, 17);
        canvas.fill(petal, Palette::ink, Blend::Over, 1.5f);
    }
    for (int i = 0; i < 5; ++i) {
        Vec2 at = blossom + Vec2{0, -17}.rotated(static_cast<float>(i) * 72.0f);
        canvas.fill(Shape::circle(at, 17),
                    Paint::radial(blossom, 36, Color::hex(0xD9768A), Color::hex(0xF8E1E4)));
    }
    for (int i = 0; i < 10; ++i) {
        // Ten stamens at 36 degrees, turned by half a step so that none points straight up.
        Vec2 tip = blossom + Vec2{0, -13}.rotated(static_cast<float>(i) * 36.0f + 18.0f);
        canvas.fill(Shape::segment(blossom, tip, 1.2f), Palette::goldDark);
        canvas.fill(Shape::circle(tip, 2.2f), Palette::gold);
    }
    canvas.fill(Shape::circle(blossom, 4), Palette::goldDark);
    Vec2 root{58, 208};
    for (float a : {-62.0f, -47.0f, -32.0f}) {
        Vec2 tip = root + Vec2{1, 0}.rotated(-a) * 1.0f;
        // Each needle ends 178 pixels from the shared root, which fits the scale of 1.78 below:
        // 178 / 1.78 is 100 units. Changing one means changing the other.
        tip = root + Vec2{std::cos(a * engine::kDegToRad), std::sin(a * engine::kDegToRad)} * 178.0f;
        Emblems::needle(canvas, Pose::toward(root, tip, 1.78f));
        Emblems::sparkle(canvas, tip, 11, Color::white());
    }
    canvas.fill(Path::ribbon(Path::curve(root + Vec2{4, -2}, {20, 150}, {40, 236}, {96, 222}, 24),
                             [](float) { return 2.2f; }),
                Palette::cinnabar);
}

void EquipPainter::bow(engine::Painter& canvas) {
    Vec2 a{50, 88}, b{168, 206};
    // Points up and to the right, square to the string, which runs down at 45 degrees from a to b.
    // The limb's bulge and the arrow both follow it, so moving a or b off that slope would skew
    // them.
    Vec2 n = Vec2{1, -1}.normalized();
    Vec2 mid = (a + b) * 0.5f;
    // Both control points are pushed out 66 pixels. A cubic curve reaches three quarters of that
    // at its middle, so the bow stands about 50 pixels off the string.
    auto limb = Path::curve(a, a + (mid - a) * 0.3f + n * 66.0f, b + (mid - b) * 0.3f + n * 66.0f, b, 32);
    Outline bowShape = Path::ribbon(limb, [](float t) { return 4.0f + 7.0f * std::sin(t * engine::kPi); });
    canvas.fill(Shape::segment(a, b, 1.6f), Palette::paper.withAlpha(0.95f));
    canvas.fill(bowShape, Palette::ink, Blend::Over, kOutline);
    canvas.fill(bowShape, Paint::linear(mid, mid + n * 60.0f, Color::hex(0x3A160E), Color::hex(0x8A3A22)));
    // Point 16 is halfway along the 32 steps of the curve, where the bulge is greatest. The two
    // numbers must change together.
    Vec2 grip = limb[16];
    canvas.fill(Shape::segment(grip - (b - a).normalized() * 10.0f, grip + (b - a).normalized() * 10.0f, 12),
                Paint::linear(grip - n * 6.0f, grip + n * 6.0f, Palette::goldDark, Palette::goldLight));
    for (Vec2 tip : {limb.front(), limb.back()})
        canvas.fill(Shape::circle(tip, 4), Palette::gold);
    // The arrow, nocked and drawn.
    Pose arrow = Pose::toward(mid - n * 6.0f, mid + n * 120.0f, 1.26f);
    // The shaft runs to 88, just past the notch at 87 in the back of the head, so no gap shows
    // between them.
    Shape shaft = arrow.segment({0, 0}, {88, 0}, 2.8f);
    Outline head = arrow.polygon({{84, -5}, {100, 0}, {84, 5}, {87, 0}});
    canvas.fill(shaft, Palette::ink, Blend::Over, 1.4f);
    canvas.fill(head, Palette::ink, Blend::Over, 1.6f);
    canvas.fill(shaft, Color::hex(0xD8B47A));
    canvas.fill(head, Paint::linear(arrow.at(90, -5), arrow.at(90, 5), Palette::steel, Palette::steelDark));
    // The sign mirrors one feather across the shaft, and also picks its colour.
    for (float side : {-1.0f, 1.0f}) {
        Outline feather = arrow.polygon({{2, 0}, {4, 7 * side}, {20, 8 * side}, {18, 0}});
        canvas.fill(feather, Palette::ink, Blend::Over, 1.2f);
        canvas.fill(feather, side < 0 ? Palette::cinnabar : Palette::paper);
    }
}

void EquipPainter::whip(engine::Painter& canvas) {
    auto line = Path::evenly(Path::curve({92, 176}, {180, 226}, {230, 130}, {150, 96}, 40), 6);
    auto tail = Path::evenly(Path::curve({150, 96}, {110, 80}, {110, 40}, {170, 40}, 20), 5);
    // The tail begins at (150, 96), where the first curve ends, so its first point is left out.
    // Kept, it would make a link of no length, and the loop below would have no direction for it.
    line.insert(line.end(), tail.begin() + 1, tail.end());
    // Ends at (92, 176), the first point of the lash, so handle and chain meet.
    Pose handle = Pose::toward({46, 226}, {92, 176}, 0.68f);
    Shape grip = handle.segment({0, 0}, {100, 0}, 18);
    canvas.fill(grip, Palette::ink, Blend::Over, kOutline);
    canvas.fill(grip,
                Paint::linear(handle.at(0, -9), handle.at(0, 9), Color::hex(0x9C6A3C), Palette::woodDark));
    for (float u : {4.0f, 92.0f})
        canvas.fill(handle.segment({u, 0}, {u + 6, 0}, 20), Palette::gold);
    // Each link is cut back by 5 pixels at both ends to leave room for the rings. Neighbouring
    // points must therefore be more than 10 pixels apart, or the ends of a link would pass each
    // other.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Vec2 d = (line[i + 1] - line[i]).normalized();
        Shape link = Shape::segment(line[i] + d * 5.0f, line[i + 1] - d * 5.0f, 10);
        canvas.fill(link, Palette::ink, Blend::Over, kOutline);
        canvas.fill(link, Paint::linear(line[i] + Vec2{-d.y, d.x} * 5.0f, line[i] - Vec2{-d.y, d.x} * 5.0f,
                                        Palette::steel, Palette::steelDark));
    }
    // A second pass puts the rings over all the links. It leaves out the last point, where the
    // dart goes.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        canvas.fill(Shape::circle(line[i], 5.5f), Palette::ink);
        canvas.stroke(Shape::circle(line[i], 3.5f), 2.5f, Palette::gold);
    }
    Vec2 end = line.back(), dir = (line.back() - line[line.size() - 2]).normalized();
    // At a scale of 1 the units are pixels, so the point reaches 22 pixels past the end of the
    // chain, along the direction of the last link.
    Pose dart = Pose::toward(end, end + dir, 1.0f);
    Outline point = dart.polygon({{-2, -7}, {22, 0}, {-2, 7}});
    canvas.fill(point, Palette::ink, Blend::Over, kOutline);
    canvas.fill(point, Paint::linear(dart.at(0, -7), dart.at(0, 7), Palette::steel, Palette::steelDark));
    canvas.fill(Shape::circle(end, 5), Palette::cinnabar);
}

void EquipPainter::zither(engine::Painter& canvas) {
    // Three flattened arcs opening upwards, painted first so that the body covers whatever part of
    // them it meets.
    for (float r : {34.0f, 50.0f, 66.0f}) {
        auto arc = Path::arc({150, 118}, {r, r * 0.8f}, -140, -40, 14);
        canvas.fill(Path::ribbon(arc, [](float t) { return 1.0f + 4.0f * std::sin(t * engine::kPi); }),
                    Palette::paper.withAlpha(0.8f));
    }
    Pose pose = Pose::toward({36, 188}, {222, 100}, 2.06f);
    // Goes from head to tail along one side and back along the other. The two halves mirror each
    // other in the sign of the second number, so a change to one side needs its twin.
    std::vector<Vec2> body = {{0, -11}, {3, -13},    {18, -13}, {22, -11}, {26, -12}, {96, -10.5f}, {100, -8},
                              {100, 8}, {96, 10.5f}, {26, 12},  {22, 11},  {18, 13},  {3, 13},      {0, 11}};
    Outline shape = pose.polygon(body);
    // A plain thick segment stands in for the body's outline here. It isn't built through the
    // pose's own shapes, so its width of 20 units is converted to about 41 pixels by hand.
    canvas.shadowBelow(Shape::segment(pose.at(12, 0), pose.at(88, 0), pose.size(20)), {0, 5}, 6,
                       Palette::shadow);
    canvas.fill(shape, Palette::ink, Blend::Over, kOutline);
    canvas.fill(shape,
                Paint::linear(pose.at(0, -13), pose.at(0, 13), Color::hex(0x6E4026), Color::hex(0x2B170D)));
    canvas.fill(pose.polygon({{4, -11}, {96, -9}, {96, -7.5f}, {4, -9.5f}}), Color::white().withAlpha(0.18f));
    for (float u : {7.0f, 94.0f})
        canvas.fill(pose.segment({u, -9}, {u, 9}, 1.6f), Palette::paperDark);
    // Seven strings from -7.5 to 7.5, 2.5 units apart. They close to nine tenths of that at the
    // tail, following the taper of the body.
    for (int i = 0; i < 7; ++i) {
        float v = -7.5f + 2.5f * static_cast<float>(i);
        canvas.fill(pose.segment({7, v}, {94, v * 0.9f}, 0.55f), Color::hex(0xF6EBCB));
    }
    // Fractions of the string between the bridges at 7 and 94, hence the 87: one half falls at
    // 50.5. The marks are symmetrical about it and sit at -9.8, between the first string and the
    // edge.
    for (float f :
         {0.125f, 0.167f, 0.2f, 0.25f, 0.333f, 0.4f, 0.5f, 0.6f, 0.667f, 0.75f, 0.8f, 0.833f, 0.875f})
        canvas.fill(pose.circle({7 + 87 * f, -9.8f}, 0.75f), Color::hex(0xFFF8E8));
    // Only the knot's place comes from the pose. The cord and tassel are offset in canvas pixels,
    // so they hang down instead of tilting with the instrument.
    Vec2 knot = pose.at(0, 0);
    canvas.fill(Shape::segment(knot, knot + Vec2{-4, 26}, 2.5f), Palette::jadeDark);
    canvas.fill(Outline({knot + Vec2{-10, 22}, knot + Vec2{2, 22}, knot + Vec2{0, 44}, knot + Vec2{-14, 44}}),
                Palette::jade);
}

}  // namespace scene
