/*
 * Paints skill icons procedurally, each on a fresh square canvas that is returned by value, with
 * coordinates set by hand in pixels and y growing downwards. A picture starts with a tile, gold
 * for attack skills and jade for base skills, and the emblem goes over it, since the tile's face
 * would cover anything painted earlier. Attack emblems are reached through the painter function in
 * their SkillArt row, base emblems through a switch. Within an emblem the order of calls is the
 * depth order: glows and trails, then an ink silhouette, then the coloured body, then highlights.
 * No state is kept between icons.
 */
#include "scene/art/SkillIconPainter.h"

#include <array>
#include <cmath>
#include <vector>

#include "scene/art/Brush.h"
#include "scene/art/Emblems.h"
#include "scene/art/Palette.h"
#include "scene/art/Path.h"
#include "scene/art/Pose.h"
#include "scene/battle/SkillArt.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
using Blend = engine::Painter::Blend;

// The middle of the tile's face, not of the canvas: the face starts at (12, 11) and is 104 wide
// and high, so its centre is (12 + 52, 11 + 52). Emblems built round this point move with it, but
// the tile's rectangles and many emblem coordinates are literals and do not.
constexpr Vec2 kCentre{64, 63};
// Margin in pixels of the ink under a shape. The ink pass has to come before the coloured one,
// which then leaves just this margin showing.
constexpr float kOutline = 1.5f;

// Because y grows downwards, angles turn clockwise on screen: 0 is right, 90 is below the centre
// and -90 is straight above it.
Vec2 polar(Vec2 centre, float radius, float degrees) {
    float r = degrees * engine::kDegToRad;
    return centre + Vec2{std::cos(r), std::sin(r)} * radius;
}

// A tongue of fire standing on `base`, leaning a little to the right.
Outline flameOutline(Vec2 base, float height, float width, float lean) {
    // The bowl is a circle resting on the base point: its centre is half the width above it. The
    // arc runs clockwise from -20 to 200 degrees, through the bottom, so it ends at the upper
    // left. One curve then rises from there to the tip and a second comes down to the arc's start.
    float r = width * 0.5f;
    Vec2 bowl{base.x, base.y - r};
    Outline arc = Path::arc(bowl, {r, r}, -20, 200, 14);
    Vec2 tip{base.x + lean, base.y - height};
    Outline left = Path::curve(arc.back(), {bowl.x - r * 1.15f, bowl.y - height * 0.45f}, tip, 10);
    Outline right = Path::curve(tip, {bowl.x + r * 0.9f, bowl.y - height * 0.35f}, arc.front(), 10);
    // Shared points are dropped so that none appears twice: the left curve skips the arc's last
    // point, the right one skips the tip and the arc's first point. Both curves are built before
    // the arc grows, as the left one starts from arc.back().
    arc.insert(arc.end(), left.begin() + 1, left.end());
    arc.insert(arc.end(), right.begin() + 1, right.end() - 1);
    return arc;
}

// Three nested tongues on one base point, painted from the largest to the smallest so that the
// paler cores stay visible. For a height of 88 and a width of 48 the inner ones are about 63 by 32
// and 37 by 16. The lean shrinks as well, which keeps the inner tips within the outer flame.
void flame(engine::Painter& canvas, Vec2 base, float height, float width, float lean) {
    canvas.fill(flameOutline(base, height, width, lean),
                Paint::linear(base, base - Vec2{0, height}, Color::hex(0xC8281C), Color::hex(0xF25A22)));
    canvas.fill(
        flameOutline(base, height * 0.72f, width * 0.66f, lean * 0.7f),
        Paint::linear(base, base - Vec2{0, height * 0.7f}, Color::hex(0xF58A1F), Color::hex(0xFFB431)));
    canvas.fill(
        flameOutline(base, height * 0.42f, width * 0.34f, lean * 0.4f),
        Paint::linear(base, base - Vec2{0, height * 0.4f}, Color::hex(0xFFF2B0), Color::hex(0xFFD75E)));
}

// A streak of light that thins out behind its head.
void trail(engine::Painter& canvas, Vec2 from, Vec2 to, float width, Color color) {
    // The control point is the midpoint, so the curve is a straight line. Width and opacity both
    // grow from nothing at `from` to full at `to`, so the head must be passed second.
    canvas.fill(
        Path::ribbon(Path::curve(from, (from + to) * 0.5f, to, 8), [&](float t) { return width * t; }),
        Paint::linear(from, to, color.withAlpha(0.0f), color));
}

// The blade is laid out in pose units, 100 of them from `from` to `to`, so its taper keeps its
// proportions at any length. The width is given in pixels and is divided by the scale to survive
// the pose: a bolt 44 long has scale 0.44, and a width of 7 becomes about 15.9 units. The two
// points must differ, since the scale is a divisor.
void bolt(engine::Painter& canvas, Vec2 from, Vec2 to, float width, Color color) {
    Pose pose = Pose::toward(from, to, (to - from).length() / 100.0f);
    float w = width / pose.scale;
    Outline blade =
        pose.polygon({{0, 0}, {20, -w * 0.5f}, {84, -w * 0.5f}, {100, 0}, {84, w * 0.5f}, {20, w * 0.5f}});
    canvas.glow(Shape::segment(from, to, width * 0.6f), width * 1.4f, color.withAlpha(0.55f));
    canvas.fill(blade, Paint::linear(from, to, color.withAlpha(0.4f), Palette::lighter(color, 0.6f)));
    // A white core two fifths as wide as the blade, set towards the head so that the tail keeps
    // the bolt's colour.
    canvas.fill(pose.polygon({{30, 0}, {86, -w * 0.2f}, {98, 0}, {86, w * 0.2f}}),
                Color::white().withAlpha(0.9f));
}

}  // namespace

engine::Painter SkillIconPainter::attack(int index) {
    engine::Painter canvas(kSize, kSize);
    const SkillArt::Row& row = SkillArt::of(index);
    attackTile(canvas, row.glow);
    row.emblem(canvas);
    return canvas;
}

// Indexes 0 to 8 have their own case and everything else, 9 included, gets the remedy. A further
// base skill therefore needs a case of its own before the default.
engine::Painter SkillIconPainter::base(int index) {
    engine::Painter canvas(kSize, kSize);
    baseTile(canvas);
    switch (index) {
        case 0:
            swiftSword(canvas);
            break;
        case 1:
            coins(canvas);
            break;
        case 2:
            crossedBlades(canvas);
            break;
        case 3:
            boot(canvas);
            break;
        case 4:
            scroll(canvas);
            break;
        case 5:
            reach(canvas);
            break;
        case 6:
            pouch(canvas);
            break;
        case 7:
            peach(canvas);
            break;
        case 8:
            shield(canvas);
            break;
        default:
            remedy(canvas);
            break;
    }
    return canvas;
}

// The rings meet without gaps by arithmetic: the rim's stroke is centred 8.5 from the left and 7
// wide, so it covers 5 to 12, from the outer edge to where the face begins. Changing the rim's
// width means moving its rectangle and the face too. The thin ink and groove lines lie on the
// rim's two edges and so must follow it.
void SkillIconPainter::tile(engine::Painter& canvas, const Paint& rim, Color groove, const Paint& face) {
    // Rings drawn as strokes so that each pixel is painted about once.
    Shape outer = Shape::roundedRect({5, 4, 118, 118}, 23);
    canvas.shadowBelow(outer, {0, 3}, 3, Palette::shadow);
    canvas.stroke(Shape::roundedRect({8.5f, 7.5f, 111, 111}, 19.5f), 7.0f, rim);
    canvas.stroke(outer, 1.0f, Palette::ink);
    canvas.stroke(Shape::roundedRect({11.5f, 10.5f, 105, 105}, 17.5f), 1.0f, groove);
    canvas.fill(Shape::roundedRect({12, 11, 104, 104}, 17), face);
}

// The face's corners are at most about 74 pixels from the centre, inside the gradient's radius of
// 84, so the darkest stop is approached but not reached. The skill's glow is strongest in the
// middle, behind the emblem.
void SkillIconPainter::attackTile(engine::Painter& canvas, Color glow) {
    tile(canvas, Paint::linear({0, 5}, {0, 121}, Palette::goldLight, Palette::goldDark),
         Palette::darker(Palette::goldDark, 0.5f),
         Paint::radial(kCentre, 84,
                       {{0.0f, Palette::mix(glow, Palette::night, 0.55f)},
                        {0.6f, Palette::mix(glow, Palette::night, 0.85f)},
                        {1.0f, Color::hex(0x101319)}}));
    canvas.stroke(Shape::roundedRect({16, 15, 96, 96}, 14), 1.0f, Palette::gold.withAlpha(0.35f));
}

// The gradient's centre is moved up and left, so the paper looks lit from that side and darkens
// towards the lower right.
void SkillIconPainter::baseTile(engine::Painter& canvas) {
    tile(canvas, Paint::linear({0, 5}, {0, 121}, Palette::jadeLight, Palette::jadeDark), Palette::jadeDark,
         Paint::radial(kCentre - Vec2{10, 12}, 96, Palette::paper, Palette::paperDark));
    canvas.stroke(Shape::roundedRect({16, 15, 96, 96}, 14), 1.0f, Palette::jade.withAlpha(0.4f));
}

// Three parallel swords flying up and to the right. `across` is perpendicular to the flight, so
// the shift of 20 pixels spreads them sideways without turning them.
void SkillIconPainter::flyingSwords(engine::Painter& canvas) {
    Vec2 across = Vec2{1, 1}.normalized();
    for (int k = -1; k <= 1; ++k) {
        Vec2 shift = across * (static_cast<float>(k) * 20.0f);
        // The outer swords stop 6 pixels short in both x and y, so the middle one leads. They
        // still point the same way, but are about 79 long instead of 88, and the pose's scale
        // follows that length.
        Vec2 from = Vec2{34, 96} + shift,
             to = Vec2{96, 34} + shift - Vec2{1, -1} * (std::abs(static_cast<float>(k)) * 6.0f);
        trail(canvas, from - (to - from) * 0.12f, from + (to - from) * 0.3f, 10, Color::hex(0x8FE3FF, 0.7f));
        Emblems::sword(canvas, Pose::toward(from, to, (to - from).length() / 100.0f), Color::clear());
    }
}

// The incoming bolt rises at -45 degrees. The three fragments leave the point of impact at -75,
// -35 and 5 degrees, 40 apart, so they carry on roughly the same way. The sparkle comes last to
// hide the joint where the four bolts meet.
void SkillIconPainter::splittingBolts(engine::Painter& canvas) {
    Color violet = Color::hex(0xB28CFF);
    Vec2 hit{70, 56};
    bolt(canvas, {18, 108}, hit, 11, violet);
    for (float a : {-75.0f, -35.0f, 5.0f})
        bolt(canvas, hit, polar(hit, 44, a), 7, violet);
    Emblems::sparkle(canvas, hit, 14, Color::hex(0xF2E8FF));
}

void SkillIconPainter::fallingBomb(engine::Painter& canvas) {
    canvas.glow(Shape::circle({62, 74}, 24), 22, Color::hex(0xE8862B, 0.45f));
    for (Vec2 from : {Vec2{22, 18}, Vec2{38, 14}})
        trail(canvas, from, from + Vec2{20, 34}, 7, Color::hex(0xFFD08A, 0.8f));
    trail(canvas, {92, 18}, {100, 40}, 5, Color::hex(0xFFD08A, 0.7f));
    canvas.fill(Shape::circle({101, 46}, 8), Palette::ink);
    Shape body = Shape::circle({60, 76}, 25);
    // A disc one pixel larger than the shaded body above it, which leaves a thin dark rim.
    canvas.fill(body, Color::hex(0x0C0B0A));
    canvas.fill(Shape::circle({60, 76}, 24),
                Paint::radial({50, 64}, 34, Color::hex(0x5C6470), Color::hex(0x15161A)));
    canvas.fill(Shape::ellipse({50, 64}, {7, 5}), Color::white().withAlpha(0.5f));
    Shape cap = Shape::roundedRect({70, 46, 13, 11}, 2);
    canvas.fill(cap, Palette::ink, Blend::Over, kOutline);
    canvas.fill(cap, Paint::linear({70, 0}, {83, 0}, Palette::goldLight, Palette::goldDark));
    // A ribbon of constant width that starts on the cap and ends by (96, 30), where the sparkle is
    // then painted over its end.
    canvas.fill(Path::ribbon(Path::curve({78, 47}, {84, 30}, {96, 30}, 10), [](float) { return 2.4f; }),
                Color::hex(0xC9A56A));
    Emblems::sparkle(canvas, {97, 29}, 13, Color::hex(0xFFE08A));
}

// The side flames come first and stand 4 pixels higher than the tall middle one, which therefore
// overlaps them and reads as nearer. They lean away from each other.
void SkillIconPainter::flames(engine::Painter& canvas) {
    canvas.glow(Shape::circle({64, 74}, 26), 30, Color::hex(0xF0502A, 0.45f));
    flame(canvas, {38, 104}, 42, 24, -4);
    flame(canvas, {92, 104}, 46, 26, 5);
    flame(canvas, {64, 108}, 88, 48, 6);
}

void SkillIconPainter::circlingBlades(engine::Painter& canvas) {
    canvas.stroke(Shape::circle(kCentre, 30), 2.0f, Color::hex(0xB8D8F0, 0.4f));
    canvas.glow(Shape::circle(kCentre, 8), 16, Color::hex(0xB8D8F0, 0.5f));
    for (int k = 0; k < 4; ++k) {
        // Blades start at -20, 70, 160 and 250 degrees. Each trail covers the 60 degrees before
        // its blade and widens from 1 to 7 pixels towards it, so the wheel appears to turn
        // clockwise.
        float a = static_cast<float>(k) * 90.0f - 20.0f;
        Outline sweep = Path::arc(kCentre, {40, 40}, a - 60, a, 10);
        canvas.fill(Path::ribbon(sweep, [](float t) { return 1.0f + 6.0f * t; }),
                    Color::hex(0xB8D8F0, 0.35f));
        // A crescent: the outer edge on a circle, the inner one closing in towards the tip.
        Outline blade = Path::arc(kCentre, {47, 47}, a, a + 62, 14);
        // The inner edge runs backwards, from the tip to the butt, so that appending it to the
        // outer edge gives one loop that does not cross itself.
        Outline inner = Path::arc(kCentre, {33, 33}, a + 50, a, 10);
        for (size_t i = 0; i < inner.size(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(inner.size() - 1);
            // Pushes the inner edge outwards near the tip: its radius goes from 33 * 1.3 = 42.9
            // there to 33 at the butt. Against the outer radius of 47 the blade narrows from 14
            // pixels to about 4. The division for t needs at least two points in the arc.
            inner[i] = kCentre + (inner[i] - kCentre) * (1.3f - 0.3f * t);
        }
        blade.insert(blade.end(), inner.begin(), inner.end());
        canvas.fill(blade, Palette::ink, Blend::Over, kOutline);
        canvas.fill(blade, Paint::radial(kCentre, 48, Palette::steelDark, Palette::steel));
    }
    canvas.fill(Shape::circle(kCentre, 7), Palette::ink);
    canvas.fill(Shape::circle(kCentre, 5.5f),
                Paint::radial(kCentre - Vec2{2, 2}, 7, Palette::goldLight, Palette::goldDark));
}

void SkillIconPainter::strike(engine::Painter& canvas) {
    Color gold = Color::hex(0xFFE07A);
    Shape ring = Shape::ellipse({64, 102}, {38, 9});
    canvas.glow(ring, 10, gold.withAlpha(0.3f));
    canvas.stroke(ring, 2.5f, gold.withAlpha(0.9f));
    Outline lightning = {{82, 8}, {50, 58}, {66, 58}, {46, 104}, {90, 46}, {72, 46}, {96, 8}};
    // Glows along alternate edges of the outline: corners 0-1, 2-3 and 4-5. The seventh corner has
    // no partner, and the test on i + 1 ends the loop before it.
    for (size_t i = 0; i + 1 < lightning.size(); i += 2)
        canvas.glow(Shape::segment(lightning[i], lightning[i + 1], 4), 10, gold.withAlpha(0.3f));
    canvas.fill(lightning, Paint::linear({70, 8}, {60, 104}, Color::white(), gold));
    // All four angles point above the ground, and the gap between 240 and 300 leaves room for the
    // lightning coming down.
    for (float a : {200.0f, 240.0f, 300.0f, 340.0f})
        canvas.fill(Shape::segment(polar({48, 102}, 14, a), polar({48, 102}, 24, a), 2.2f),
                    gold.withAlpha(0.9f));
}

void SkillIconPainter::shootingOrb(engine::Painter& canvas) {
    Vec2 orb{42, 50};
    Color jade = Color::hex(0x7DF0C4);
    for (Vec2 target : {Vec2{104, 34}, Vec2{106, 76}, Vec2{80, 106}}) {
        Vec2 dir = (target - orb).normalized();
        // The trail starts 20 pixels out, just beyond the orb's radius of 17, and is widest at the
        // target, where the white dot covers its end.
        trail(canvas, orb + dir * 20.0f, target, 6, jade);
        canvas.glow(Shape::circle(target, 3.5f), 7, jade.withAlpha(0.7f));
        canvas.fill(Shape::circle(target, 3.5f), Color::white());
    }
    canvas.glow(Shape::circle(orb, 17), 16, jade.withAlpha(0.5f));
    canvas.fill(Shape::circle(orb, 17),
                Paint::radial(orb - Vec2{5, 6}, 22, Color::white(), Color::hex(0x2FA37C)));
    canvas.stroke(Shape::circle(orb, 23), 1.5f, jade.withAlpha(0.6f));
    canvas.fill(Shape::ellipse(orb - Vec2{5, 7}, {6, 4}), Color::white().withAlpha(0.7f));
}

void SkillIconPainter::aura(engine::Painter& canvas) {
    Color rose = Color::hex(0xF07AB0);
    // Opacity rises as the radius falls, so the aura fades outwards.
    for (auto [r, a] : {std::pair{47.0f, 0.3f}, std::pair{38.0f, 0.5f}, std::pair{29.0f, 0.75f}})
        canvas.stroke(Shape::circle(kCentre, r), 3.0f, rose.withAlpha(a));
    canvas.glow(Shape::circle(kCentre, 22), 14, rose.withAlpha(0.35f));
    // A figure sitting in meditation at the heart of the ring.
    Outline robe = {{44, 86}, {84, 86}, {80, 78}, {72, 64}, {56, 64}, {48, 78}};
    canvas.fill(robe, Palette::ink, Blend::Over, 1.2f);
    canvas.fill(robe, Paint::linear({0, 64}, {0, 86}, Color::hex(0x4A2A3A), Color::hex(0x1A1016)));
    canvas.fill(Shape::circle({64, 54}, 8.5f), Palette::ink);
    canvas.fill(Shape::circle({64, 54}, 7.5f), Color::hex(0x4A2A3A));
    canvas.fill(Shape::ellipse({64, 86}, {24, 3}), rose.withAlpha(0.6f));
}

void SkillIconPainter::goldenBell(engine::Painter& canvas) {
    canvas.glow(Shape::circle(kCentre, 28), 26, Color::hex(0xFFE08A, 0.4f));
    for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(k) * 45.0f - 90.0f;
        // The scale matches the distance: from radius 40 to 56 is 16 pixels, which at 0.16 is 100
        // pose units, the length of the blade below. Change the radii and the scale together. The
        // first blade points straight up, and the tips of the upright and level ones reach past
        // the face's edge, 52 from the centre, onto the rim.
        Pose pose = Pose::toward(polar(kCentre, 40, a), polar(kCentre, 56, a), 0.16f);
        Outline blade = pose.polygon({{0, -10}, {70, -12}, {100, 0}, {70, 12}, {0, 10}});
        canvas.fill(blade, Palette::ink, Blend::Over, 1.0f);
        // The gradient's ends go through the pose, so the bright edge turns with each blade.
        canvas.fill(blade,
                    Paint::linear(pose.at(0, -12), pose.at(0, 12), Color::white(), Palette::steelDark));
        canvas.fill(pose.segment({-8, -22}, {-8, 22}, 8), Palette::gold);
    }
    Emblems::bell(canvas, kCentre + Vec2{0, 2}, 58, Palette::gold);
}

void SkillIconPainter::fireWheel(engine::Painter& canvas) {
    canvas.glow(Shape::circle(kCentre, 30), 20, Color::hex(0xF06A2A, 0.5f));
    for (int k = 0; k < 6; ++k) {
        float a = static_cast<float>(k) * 60.0f;
        // Each curl spans 70 degrees but they start 60 apart, so neighbours overlap by 10. The
        // radius grows from 36 to 48.6 while the width falls from 13 to 1. The thick root reaches
        // in to 29.5, under the ring painted later, which hides its blunt end.
        Outline curl = Path::arc(kCentre, {36, 36}, a, a + 70, 12);
        for (size_t i = 0; i < curl.size(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(curl.size() - 1);
            curl[i] = kCentre + (curl[i] - kCentre) * (1.0f + 0.35f * t);
        }
        canvas.fill(Path::ribbon(curl, [](float t) { return 12.0f * (1.0f - t) + 1.0f; }),
                    Paint::radial(kCentre, 50, Color::hex(0xFFD75E), Color::hex(0xD8301C)));
    }
    Shape ring = Shape::circle(kCentre, 27);
    // A stroke grows on both sides, hence twice the outline. The ring covers radii 22 to 32 and
    // the ink 20.5 to 33.5.
    canvas.stroke(ring, 10.0f + kOutline * 2.0f, Palette::ink);
    canvas.stroke(ring, 10.0f, Paint::radial(kCentre, 32, Color::hex(0xFFF0A0), Color::hex(0xE0481C)));
    canvas.fill(Shape::circle(kCentre, 12), Paint::radial(kCentre, 12, Color::white(), Color::hex(0xFFB431)));
    for (int k = 0; k < 6; ++k) {
        float a = static_cast<float>(k) * 60.0f + 30.0f;
        // Spokes bridge the gap from the hub's edge at 12 to the ring's inner edge at 22.
        canvas.fill(Shape::segment(polar(kCentre, 12, a), polar(kCentre, 22, a), 2.0f), Color::hex(0xB02A14));
    }
}

void SkillIconPainter::swiftSword(engine::Painter& canvas) {
    Brush speed(Palette::ink.withAlpha(0.8f), 61u);
    speed.dryness = 0.6f;
    for (int k = 0; k < 3; ++k) {
        // Offsets of -14, 0 and 14 pixels across the sword's direction give three parallel
        // strokes, painted first so that the sword lies over them.
        Vec2 shift = Vec2{1, 1}.normalized() * (static_cast<float>(k - 1) * 14.0f);
        speed.stroke(
            canvas,
            Brush::pressed({Vec2{20, 78} + shift, Vec2{34, 64} + shift, Vec2{48, 50} + shift}, 1, 5, 1));
    }
    Emblems::sword(canvas, Pose::toward({40, 92}, {104, 28}, 0.92f), Color::clear());
    for (float x : {70.0f, 84.0f}) {
        Outline chevron = {{x, 84}, {x + 8, 94}, {x, 104}, {x + 5, 104}, {x + 13, 94}, {x + 5, 84}};
        canvas.fill(chevron, Palette::jade);
    }
}

void SkillIconPainter::coins(engine::Painter& canvas) {
    Emblems::coin(canvas, {74, 52}, 26);
    Emblems::coin(canvas, {50, 76}, 28);
    Outline arrow = {{96, 62}, {110, 78}, {101, 78}, {101, 100}, {91, 100}, {91, 78}, {82, 78}};
    canvas.fill(arrow, Palette::ink, Blend::Over, 1.2f);
    canvas.fill(arrow, Paint::linear({0, 62}, {0, 100}, Palette::jadeLight, Palette::jade));
}

void SkillIconPainter::crossedBlades(engine::Painter& canvas) {
    Outline burst;
    // Twenty corners 18 degrees apart, alternating between radius 44 and 24, make a star of ten
    // points. The last corner is at 342 degrees, so the first is not repeated.
    for (int i = 0; i < 20; ++i)
        burst.push_back(polar(kCentre, i % 2 == 0 ? 44.0f : 24.0f, static_cast<float>(i) * 18.0f));
    canvas.fill(burst, Paint::radial(kCentre, 44, Palette::cinnabarLight, Palette::cinnabar.withAlpha(0.7f)));
    Emblems::saber(canvas, Pose::toward({100, 104}, {26, 26}, 1.04f), Color::clear());
    Emblems::sword(canvas, Pose::toward({28, 104}, {104, 26}, 1.06f), Color::clear());
}

void SkillIconPainter::boot(engine::Painter& canvas) {
    for (int k = 0; k < 3; ++k) {
        float y = 44.0f + static_cast<float>(k) * 18.0f;
        canvas.fill(Path::ribbon(Path::curve({16, y + 6}, {28, y - 6}, {44, y}, 10),
                                 [](float t) { return 1.0f + 3.0f * t; }),
                    Palette::jade);
    }
    Outline shape = Path::joined({{54, 20}, {84, 20}, {84, 70}},
                                 Path::joined(Path::curve({84, 70}, {92, 78}, {110, 86}, 8),
                                              Path::curve({110, 92}, {80, 102}, {48, 100}, 8)));
    // The back of the shaft: it joins the heel at (48, 100) to the top at (54, 20), where the
    // outline closes.
    shape.push_back({50, 70});
    canvas.fill(shape, Palette::ink, Blend::Over, kOutline);
    canvas.fill(shape, Paint::linear({54, 0}, {110, 0}, Color::hex(0x3A3533), Color::hex(0x15120F)));
    canvas.fill(Outline{{48, 94}, {84, 96}, {110, 88}, {110, 92}, {80, 102}, {48, 100}}, Palette::paper);
    canvas.fill(Shape::rect({52, 20, 34, 8}), Palette::cinnabar);
    canvas.fill(Shape::segment({58, 40}, {80, 40}, 1.5f), Palette::gold.withAlpha(0.7f));
}

void SkillIconPainter::scroll(engine::Painter& canvas) {
    canvas.glow(Shape::roundedRect({30, 40, 68, 50}, 6), 14, Palette::jadeLight.withAlpha(0.45f));
    Shape sheet = Shape::rect({30, 42, 68, 46});
    canvas.fill(sheet, Palette::ink, Blend::Over, 1.2f);
    canvas.fill(sheet, Paint::linear({0, 42}, {0, 88}, Palette::paper, Palette::paperDark));
    // Columns of characters, each a pair of small strokes.
    for (int i = 0; i < 5; ++i) {
        // Columns go from right to left, at x = 86, 75, 64, 53 and 42. The last has two characters
        // instead of four, and the cinnabar mark is laid over it.
        float x = 86.0f - static_cast<float>(i) * 11.0f;
        int rows = i == 4 ? 2 : 4;
        for (int k = 0; k < rows; ++k) {
            float y = 50.0f + static_cast<float>(k) * 9.0f;
            // One value, drawn from the column and row, tilts both strokes of a character, so
            // characters differ from one another. At 0.5 the second stroke is upright, and at 0
            // the first is level.
            float h = Noise::hash(i, k, 5u);
            canvas.fill(Shape::segment({x - 3, y + 1}, {x + 3, y + 1 - h * 2}, 1.6f),
                        Palette::ink.withAlpha(0.8f));
            canvas.fill(Shape::segment({x + (h - 0.5f) * 3, y - 1}, {x - (h - 0.5f) * 2, y + 5}, 1.6f),
                        Palette::ink.withAlpha(0.8f));
        }
    }
    canvas.fill(Shape::rect({38, 50, 6, 10}), Palette::cinnabar.withAlpha(0.85f));
    // The rods follow the sheet because they finish its ends: the left one overlaps it by a pixel
    // and the right one starts exactly at its edge, x = 98.
    for (float x : {22.0f, 98.0f}) {
        Shape rod = Shape::roundedRect({x, 34, 9, 62}, 4);
        canvas.fill(rod, Palette::ink, Blend::Over, 1.2f);
        canvas.fill(rod, Paint::linear({x, 0}, {x + 9, 0}, Color::hex(0x9C6A3C), Palette::woodDark));
        canvas.fill(Shape::roundedRect({x - 1, 30, 11, 6}, 2), Palette::gold);
        canvas.fill(Shape::roundedRect({x - 1, 94, 11, 6}, 2), Palette::gold);
    }
    Emblems::sparkle(canvas, {92, 26}, 10, Palette::jadeLight);
    Emblems::sparkle(canvas, {34, 24}, 7, Palette::jadeLight);
}

void SkillIconPainter::reach(engine::Painter& canvas) {
    for (auto [r, a] : {std::pair{12.0f, 0.9f}, std::pair{26.0f, 0.6f}, std::pair{40.0f, 0.35f}})
        canvas.stroke(Shape::circle(kCentre, r), 2.5f, Palette::ink.withAlpha(a));
    canvas.fill(Shape::circle(kCentre, 5), Palette::cinnabar);
    for (int k = 0; k < 4; ++k) {
        // Chevrons sit on the diagonals, where the square face has the most room beyond the outer
        // ring.
        Pose pose = Pose::turned(kCentre, static_cast<float>(k) * 90.0f + 45.0f);
        Outline chevron = pose.polygon({{50, -9}, {40, 0}, {50, 9}, {54, 9}, {45, 0}, {54, -9}});
        canvas.fill(chevron, Palette::ink, Blend::Over, 1.0f);
        canvas.fill(chevron, Palette::jade);
    }
}

void SkillIconPainter::pouch(engine::Painter& canvas) {
    Outline bag = Path::joined(Path::curve({52, 46}, {20, 70}, {34, 104}, 10),
                               Path::joined(Path::curve({34, 104}, {64, 112}, {94, 104}, 10),
                                            Path::curve({94, 104}, {108, 70}, {76, 46}, 10)));
    canvas.fill(bag, Palette::ink, Blend::Over, kOutline);
    canvas.fill(bag, Paint::radial({52, 70}, 50, Palette::cinnabarLight, Palette::cinnabarDark));
    Outline mouth = {{48, 46}, {40, 30}, {56, 36}, {64, 26}, {72, 36}, {88, 30}, {80, 46}};
    canvas.fill(mouth, Palette::ink, Blend::Over, kOutline);
    canvas.fill(mouth, Paint::linear({0, 26}, {0, 46}, Palette::cinnabarLight, Palette::cinnabar));
    // The band spans y = 42 to 50 and so hides the seam at 46, where bag and mouth meet. It has to
    // come after both.
    canvas.fill(Shape::roundedRect({46, 42, 36, 8}, 4), Palette::ink, Blend::Over, 1.0f);
    canvas.fill(Shape::roundedRect({46, 42, 36, 8}, 4),
                Paint::linear({0, 42}, {0, 50}, Palette::goldLight, Palette::goldDark));
    Emblems::coin(canvas, {64, 80}, 16);
    Emblems::sparkle(canvas, {100, 28}, 14, Palette::goldLight);
}

void SkillIconPainter::peach(engine::Painter& canvas) {
    Outline leafLeft = Path::joined(Path::curve({62, 96}, {34, 100}, {26, 82}, 8),
                                    Path::curve({26, 82}, {46, 80}, {62, 96}, 8));
    Outline leafRight = Path::joined(Path::curve({66, 96}, {94, 102}, {104, 84}, 8),
                                     Path::curve({104, 84}, {84, 80}, {66, 96}, 8));
    Outline fruit = Path::joined(Path::curve({64, 22}, {22, 46}, {36, 90}, 12),
                                 Path::joined(Path::curve({36, 90}, {64, 106}, {92, 90}, 10),
                                              Path::curve({92, 90}, {106, 46}, {64, 22}, 12)));
    canvas.fill(fruit, Palette::ink, Blend::Over, kOutline);
    canvas.fill(fruit, Paint::radial({52, 48}, 60,
                                     {{0.0f, Color::hex(0xFFE6D8)},
                                      {0.45f, Color::hex(0xF39A9A)},
                                      {1.0f, Color::hex(0xC83A48)}}));
    canvas.fill(Path::ribbon(Path::curve({64, 28}, {56, 60}, {62, 96}, 12),
                             [](float t) { return 0.5f + 2.5f * std::sin(t * engine::kPi); }),
                Color::hex(0xB02E3C, 0.6f));
    canvas.fill(Shape::ellipse({48, 50}, {8, 12}), Color::white().withAlpha(0.3f));
    // Looping over pointers avoids copying the outlines into the list. The leaves come last so
    // that they overlap the bottom of the fruit.
    for (const Outline* leaf : {&leafLeft, &leafRight}) {
        canvas.fill(*leaf, Palette::ink, Blend::Over, 1.2f);
        canvas.fill(*leaf, Paint::linear({30, 80}, {100, 100}, Palette::jadeLight, Palette::jadeDark));
    }
}

void SkillIconPainter::shield(engine::Painter& canvas) {
    Shape disc = Shape::circle(kCentre, 42);
    canvas.fill(disc, Palette::ink, Blend::Over, kOutline);
    canvas.fill(disc, Paint::radial(kCentre - Vec2{12, 14}, 64, Color::hex(0xE2B978), Color::hex(0x6E4A22)));
    canvas.stroke(Shape::circle(kCentre, 36), 3.0f, Color::hex(0x5A3A18, 0.8f));
    // Corners lie at 30, 90, 150 degrees and so on, which turns the flat sides towards 0, 60, 120.
    // The outer plates are placed at just those angles, flat side to flat side with the middle
    // one. A plate of radius 10 is about 17.3 across its flats, so a spacing of 19 leaves a narrow
    // gap.
    auto hexagon = [&](Vec2 c, float r) {
        Outline h;
        for (int i = 0; i < 6; ++i)
            h.push_back(polar(c, r, static_cast<float>(i) * 60.0f + 30.0f));
        return h;
    };
    for (int i = 0; i < 6; ++i) {
        Outline h = hexagon(polar(kCentre, 19, static_cast<float>(i) * 60.0f), 10);
        // The modulo joins the last corner back to the first, closing the hexagon.
        for (size_t k = 0; k < h.size(); ++k)
            canvas.fill(Shape::segment(h[k], h[(k + 1) % h.size()], 2.0f), Color::hex(0x5A3A18, 0.85f));
    }
    Outline middle = hexagon(kCentre, 10);
    canvas.fill(middle, Paint::radial(kCentre - Vec2{3, 3}, 12, Palette::goldLight, Palette::goldDark));
    for (size_t k = 0; k < middle.size(); ++k)
        canvas.fill(Shape::segment(middle[k], middle[(k + 1) % middle.size()], 2.0f), Color::hex(0x5A3A18));
    canvas.fill(Shape::ellipse({50, 40}, {14, 6}), Color::white().withAlpha(0.25f));
}

void SkillIconPainter::remedy(engine::Painter& canvas) {
    Brush steam(Palette::inkSoft.withAlpha(0.55f), 71u);
    steam.dryness = 0.3f;
    // Steam rises at x = 48, 64 and 80 from y = 58. The bowl's opening, painted later, reaches up
    // to about 56, so it hides where the strokes begin.
    for (int k = 0; k < 3; ++k) {
        float x = 48.0f + static_cast<float>(k) * 16.0f;
        steam.stroke(canvas, Brush::pressed({{x, 58}, {x - 6, 46}, {x + 4, 34}, {x - 2, 22}}, 2, 4, 1));
    }
    // Angles 0 to 180 trace the lower half of the ellipse, from the right end of the rim through
    // the bottom at y = 100 to the left end.
    Outline bowl = Path::joined(Path::arc({64, 64}, {40, 36}, 0, 180, 20), {{24, 64}});
    canvas.fill(bowl, Palette::ink, Blend::Over, kOutline);
    canvas.fill(bowl, Paint::linear({24, 0}, {104, 0}, Palette::jadeLight, Palette::jadeDark));
    canvas.fill(Shape::ellipse({64, 64}, {40, 8}), Palette::ink, Blend::Over, 1.2f);
    // Smaller than the ink ellipse under it by 3 pixels at the sides and 2 above and below, which
    // leaves the bowl's dark lip.
    canvas.fill(Shape::ellipse({64, 64}, {37, 6}), Color::hex(0x5A3418));
    // The foot starts at y = 98, 2 pixels above the bowl's lowest point, so no gap shows between
    // them.
    canvas.fill(Shape::roundedRect({50, 98, 28, 8}, 3), Palette::jadeDark);
    Outline leaf = Path::joined(Path::curve({86, 62}, {104, 40}, {112, 52}, 8),
                                Path::curve({112, 52}, {102, 66}, {86, 62}, 8));
    canvas.fill(leaf, Palette::ink, Blend::Over, 1.0f);
    canvas.fill(leaf, Color::hex(0x5FA83A));
    canvas.fill(Shape::rect({40, 76, 48, 2.5f}), Palette::gold.withAlpha(0.8f));
}

}  // namespace scene
