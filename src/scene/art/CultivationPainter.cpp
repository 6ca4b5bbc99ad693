/*
 * Paints the pictures of the cultivation screen from code: the hero seated in meditation, a sun
 * halo, a round press button and gold digits. Each public method makes its own canvas, sets a Pen
 * whose origin and scale suit that picture, and returns the canvas. The helpers draw in the Pen's
 * units with y up, and build their curves as point lists from arc() and bend(). What is drawn
 * later covers what came before, so the order of calls forms the figure.
 */
#include "scene/art/CultivationPainter.h"

#include <cmath>
#include <vector>

#include "scene/art/FigureJoints.h"
#include "scene/art/HeadPainter.h"
#include "scene/art/HeroArt.h"
#include "scene/art/Palette.h"
#include "scene/art/Pen.h"

namespace scene {

using engine::Color;
using engine::Vec2;
using P = Palette;

namespace {

constexpr float kFigurePixelsPerUnit = 300.0f;
// Equals the top edge of the torso and the collar, so a change here must move them too, or the
// head parts from the body.
constexpr float kNeckY = 0.97f;  // where the seated hero's head sits
constexpr float kPi = 3.14159265f;

// Points along an ellipse from `from` to `to` degrees, counter-clockwise with y up.
std::vector<Vec2> arc(Vec2 centre, Vec2 radii, float from, float to, int count) {
    std::vector<Vec2> points;
    // Both ends are included, giving count + 1 points, and count must not be zero. When `to` is
    // below `from` the points run clockwise; 0 to 360 ends where it began and so closes the ring.
    for (int i = 0; i <= count; ++i) {
        const float a =
            (from + (to - from) * static_cast<float>(i) / static_cast<float>(count)) * kPi / 180.0f;
        points.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return points;
}

// A quadratic curve from a to c pulled by b.
std::vector<Vec2> bend(Vec2 a, Vec2 b, Vec2 c, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float u = 1.0f - t;
        // The curve does not reach b: halfway it takes a quarter of a, half of b and a quarter of
        // c. The first shin fold, with heights 0.3, 0.36 and 0.26, passes through 0.32 there.
        points.push_back(a * (u * u) + b * (2.0f * u * t) + c * (t * t));
    }
    return points;
}

// An open line through `points`, round-capped.
void polyline(Pen& pen, const std::vector<Vec2>& points, float width, const engine::Paint& paint) {
    // Each piece is a separate fill whose round caps close the corners. A list of fewer than two
    // points draws nothing.
    for (size_t i = 1; i < points.size(); ++i)
        pen.fill(pen.line(points[i - 1], points[i], width), paint);
}

// Flips left and right about the figure's middle line, x = 0.
Vec2 mirrored(Vec2 p) {
    return {-p.x, p.y};
}

// Mirroring reverses the direction in which an outline runs; walking the points backwards restores
// it.
std::vector<Vec2> mirrored(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        out.push_back(mirrored(*it));
    return out;
}

// Spreads wider than the body and goes down first, so that only its outer parts show behind the
// figure.
void cape(Pen& pen, const FigureLook& look) {
    pen.ink(pen.poly({{-0.2f, 0.95f},
                      {0.2f, 0.95f},
                      {0.5f, 0.5f},
                      {0.66f, 0.16f},
                      {0.3f, 0.2f},
                      {-0.3f, 0.2f},
                      {-0.68f, 0.14f},
                      {-0.5f, 0.5f}}),
            pen.linear({0, 0.95f}, {0, 0.15f}, look.cloak, P::darker(look.cloak, 0.35f)));
}

// Two stacked ellipses give the cushion its thickness: the darker lower one shows as the side, the
// lighter one 0.06 higher is the top.
void cushion(Pen& pen) {
    const Color straw = Color::hex(0xC89B52);
    pen.shadow(pen.ellipse({0, 0.06f}, {0.72f, 0.1f}), {0, -0.02f}, 0.05f, P::castShadow);
    pen.ink(pen.ellipse({0, 0.1f}, {0.7f, 0.12f}), P::darker(straw, 0.3f));
    pen.ink(pen.ellipse({0, 0.16f}, {0.7f, 0.13f}),
            pen.radial({0, 0.18f}, 0.7f, P::lighter(straw, 0.2f), P::darker(straw, 0.1f)));
    // The woven rings are flattened by 0.19, close to the top's own 0.13 / 0.7, so they seem to
    // lie on it.
    for (float r : {0.2f, 0.38f, 0.55f})
        pen.stroke(pen.ellipse({0, 0.16f}, {r, r * 0.19f}), 0.012f, P::darker(straw, 0.35f).withAlpha(0.7f));
}

// The lap comes first, then folds and soles on it, and the robe's flap last, hiding the middle
// where the shins cross.
void legs(Pen& pen, const FigureLook& look) {
    const std::vector<Vec2> lap = {{-0.62f, 0.2f}, {-0.64f, 0.3f}, {-0.5f, 0.42f}, {-0.22f, 0.47f},
                                   {0.0f, 0.44f},  {0.22f, 0.47f}, {0.5f, 0.42f},  {0.64f, 0.3f},
                                   {0.62f, 0.2f},  {0.3f, 0.17f},  {0.0f, 0.2f},   {-0.3f, 0.17f}};
    pen.ink(pen.poly(lap),
            pen.linear({0, 0.47f}, {0, 0.17f}, look.trousers, P::darker(look.trousers, 0.25f)));
    // The folds of the crossed shins, and the soles turned up on them.
    polyline(pen, bend({-0.55f, 0.3f}, {-0.2f, 0.36f}, {0.18f, 0.26f}, 8), 0.012f, P::inkWash);
    polyline(pen, bend({0.55f, 0.3f}, {0.25f, 0.22f}, {-0.1f, 0.25f}, 8), 0.012f, P::inkWash);
    pen.ink(pen.ellipse({-0.2f, 0.3f}, {0.11f, 0.05f}), look.boots);
    pen.ink(pen.ellipse({0.22f, 0.27f}, {0.11f, 0.05f}), look.boots);
    // The robe's front flap over the lap.
    pen.ink(pen.poly({{-0.26f, 0.46f}, {0.26f, 0.46f}, {0.2f, 0.22f}, {0.0f, 0.19f}, {-0.2f, 0.22f}}),
            pen.linear({0, 0.46f}, {0, 0.2f}, look.robe, look.robeShade));
    // The trim follows the flap's lower edge point for point, so the two must be changed together.
    pen.fill(pen.line({-0.2f, 0.22f}, {0.0f, 0.19f}, 0.03f), look.trim);
    pen.fill(pen.line({0.0f, 0.19f}, {0.2f, 0.22f}, 0.03f), look.trim);
}

// The body starts at 0.42, below the top of the lap, so the two overlap without a gap at the
// waist.
void torso(Pen& pen, const FigureLook& look) {
    pen.ink(pen.poly({{-0.25f, 0.42f},
                      {0.25f, 0.42f},
                      {0.28f, 0.86f},
                      {0.17f, 0.97f},
                      {-0.17f, 0.97f},
                      {-0.28f, 0.86f}}),
            pen.linear({-0.25f, 0.9f}, {0.25f, 0.45f}, look.robe, look.robeShade));
    // Crossed collar, left over right, and the sash with its knot.
    pen.ink(pen.poly({{-0.1f, 0.97f}, {-0.03f, 0.97f}, {0.1f, 0.66f}, {0.04f, 0.62f}}), look.trim);
    pen.ink(pen.poly({{0.03f, 0.97f}, {0.1f, 0.97f}, {0.0f, 0.78f}, {-0.04f, 0.82f}}), look.trim);
    pen.ink(pen.box({-0.26f, 0.52f}, {0.26f, 0.61f}, 0.02f),
            pen.linear({0, 0.61f}, {0, 0.52f}, P::lighter(look.sash, 0.15f), P::darker(look.sash, 0.2f)));
    // The sash's hanging end is drawn before the knot, which covers its upper end.
    pen.ink(pen.poly({{0.12f, 0.56f}, {0.2f, 0.4f}, {0.15f, 0.38f}, {0.09f, 0.53f}}),
            P::darker(look.sash, 0.1f));
    pen.ink(pen.circle({0.1f, 0.565f}, 0.035f), look.sash);
}

// The outline is written for the left arm, at negative x. The right one mirrors it, while `side`
// carries the gradient, cuff and fold across.
void sleeve(Pen& pen, const FigureLook& look, bool right) {
    std::vector<Vec2> s = {{-0.2f, 0.93f}, {-0.33f, 0.86f}, {-0.44f, 0.62f}, {-0.4f, 0.44f},
                           {-0.1f, 0.38f}, {-0.06f, 0.5f},  {-0.24f, 0.58f}, {-0.22f, 0.8f}};
    if (right) s = mirrored(s);
    const float side = right ? 1.0f : -1.0f;
    pen.ink(pen.poly(s), pen.linear({side * 0.2f, 0.9f}, {side * 0.4f, 0.45f}, look.robe,
                                    P::darker(look.robeShade, 0.08f)));
    // The cuff trim lies along the sleeve's open end, near the middle line where the hands will
    // meet.
    pen.fill(pen.line({side * 0.1f, 0.385f}, {side * 0.07f, 0.49f}, 0.035f), look.trim);
    polyline(pen, bend({side * 0.3f, 0.8f}, {side * 0.38f, 0.6f}, {side * 0.25f, 0.45f}, 6), 0.01f,
             P::inkWash);
}

// Has to follow the sleeves, since the hands lie over the inner ends of both cuffs.
void hands(Pen& pen, const FigureLook& look) {
    // Joined in the lap, palms up, thumbs touching; a pearl of inner force glows above them.
    pen.ink(pen.ellipse({-0.045f, 0.44f}, {0.085f, 0.045f}), look.skin);
    pen.ink(pen.ellipse({0.045f, 0.435f}, {0.085f, 0.045f}), P::darker(look.skin, 0.06f));
    pen.fill(pen.line({-0.02f, 0.48f}, {0.02f, 0.48f}, 0.02f), P::darker(look.skin, 0.2f));
    // The glow goes under the pearl, so the pearl keeps a crisp edge.
    pen.glow(pen.circle({0.0f, 0.53f}, 0.035f), 0.09f, P::goldLightBright.withAlpha(0.75f));
    pen.fill(pen.circle({0.0f, 0.53f}, 0.03f), P::goldLightBright);
}

// The battle head looks out with open eyes; in meditation they are closed.
void closedEyes(Pen& pen, const FigureLook& look) {
    // Positions are in the head's own frame, so this needs the same Pen that HeadPainter::paint()
    // just used, and must run after it to cover the open eyes.
    const Vec2 c = FigureJoints::kHeadCentre;
    // The gradient is anchored to the head, not to each eye, so both patches take the shade that
    // belongs at their place on the face.
    const engine::Paint face = pen.radial({c.x + 0.07f, c.y + 0.08f}, 0.26f, P::lighter(look.skin, 0.18f),
                                          P::darker(look.skin, 0.18f));
    // Both eyes lie to the right of the head's centre, as the face is turned; the farther one gets
    // a shorter lid, 0.018 against 0.026 to each side.
    for (const Vec2 eye : {Vec2{0.085f, 0.0f}, Vec2{0.148f, 0.0f}}) {
        pen.fill(pen.ellipse({c.x + eye.x, c.y + eye.y}, {0.03f, 0.037f}), face);
        const float half = eye.x < 0.1f ? 0.026f : 0.018f;
        // The pull point is 0.022 below the lid's ends, so the closed lid sags by half of that,
        // 0.011.
        polyline(pen,
                 bend({c.x + eye.x - half, c.y}, {c.x + eye.x, c.y - 0.022f}, {c.x + eye.x + half, c.y}, 6),
                 0.012f, P::inkDeep);
    }
}

// Appends the digit's centre lines, in a space about 0.6 wide and 1 high with y up. Each inner
// list is one unbroken stroke; separate lists are not joined.
void digitStrokes(int digit, std::vector<std::vector<Vec2>>& out) {
    switch (digit) {
        case 0:
            out.push_back(arc({0.3f, 0.5f}, {0.22f, 0.4f}, 0.0f, 360.0f, 36));
            break;
        case 1:
            out.push_back({{0.16f, 0.76f}, {0.33f, 0.9f}, {0.33f, 0.1f}});
            break;
        case 2: {
            // The bowl runs clockwise from the upper left to about (0.47, 0.55); the two added
            // points draw the slant and the foot in the same stroke.
            std::vector<Vec2> s = arc({0.3f, 0.68f}, {0.21f, 0.22f}, 160.0f, -35.0f, 18);
            s.push_back({0.08f, 0.1f});
            s.push_back({0.54f, 0.1f});
            out.push_back(s);
            break;
        }
        case 3:
            // The upper bowl ends at (0.29, 0.5), exactly where the lower one starts, so the two
            // strokes meet at the waist.
            out.push_back(arc({0.29f, 0.7f}, {0.19f, 0.2f}, 150.0f, -90.0f, 20));
            out.push_back(arc({0.29f, 0.3f}, {0.23f, 0.2f}, 90.0f, -150.0f, 20));
            break;
        case 4:
            // One stroke: up the stem, down the slant to the left, then across the stem.
            out.push_back({{0.42f, 0.1f}, {0.42f, 0.9f}, {0.06f, 0.34f}, {0.56f, 0.34f}});
            break;
        case 5: {
            std::vector<Vec2> s = {{0.5f, 0.9f}, {0.15f, 0.9f}, {0.12f, 0.54f}};
            const std::vector<Vec2> bowl = arc({0.29f, 0.32f}, {0.23f, 0.23f}, 125.0f, -150.0f, 22);
            // The bowl starts near (0.16, 0.51), a little off the end of the upright, and joining
            // the lists bridges that with a short straight piece.
            s.insert(s.end(), bowl.begin(), bowl.end());
            out.push_back(s);
            break;
        }
        case 6:
            // The stem ends at x = 0.08, the left edge of the ring drawn next.
            out.push_back(bend({0.48f, 0.88f}, {0.06f, 0.82f}, {0.08f, 0.3f}, 14));
            out.push_back(arc({0.3f, 0.31f}, {0.22f, 0.22f}, 0.0f, 360.0f, 32));
            break;
        case 7:
            out.push_back({{0.06f, 0.9f}, {0.54f, 0.9f}, {0.22f, 0.1f}});
            break;
        case 8:
            // The rings leave 0.02 between them, at 0.53 and 0.51, which the thickness of the
            // strokes closes.
            out.push_back(arc({0.3f, 0.71f}, {0.17f, 0.18f}, 0.0f, 360.0f, 30));
            out.push_back(arc({0.3f, 0.3f}, {0.22f, 0.21f}, 0.0f, 360.0f, 32));
            break;
        // Draws a nine, and does so for any value outside 0 to 8 as well. The tail starts at x =
        // 0.52, the ring's right edge.
        default:
            out.push_back(arc({0.3f, 0.69f}, {0.22f, 0.22f}, 0.0f, 360.0f, 32));
            out.push_back(bend({0.52f, 0.7f}, {0.54f, 0.18f}, {0.12f, 0.12f}, 14));
            break;
    }
}

// Every stroke of the digit as round-capped segments, leaning forward like a brushed numeral.
void strokeDigit(Pen& pen, const std::vector<std::vector<Vec2>>& strokes, float width,
                 const engine::Paint& paint) {
    // Points move sideways in proportion to their distance from mid-height: 0.048 to the right at
    // y = 0.9 and as much to the left at y = 0.1. The digit so stays centred.
    constexpr float kLean = 0.12f;
    for (const auto& line : strokes) {
        std::vector<Vec2> leaning;
        for (const Vec2 p : line)
            leaning.push_back({p.x + kLean * (p.y - 0.5f), p.y});
        polyline(pen, leaning, width, paint);
    }
}

}  // namespace

engine::Painter CultivationPainter::seatedHero() {
    engine::Painter canvas(kFigureSize, kFigureSize);
    const float half = static_cast<float>(kFigureSize) * 0.5f;
    // The origin is the middle of the figure's base, 20 pixels above the lower edge.
    Pen pen(canvas, {half, static_cast<float>(kFigureSize) - 20.0f}, kFigurePixelsPerUnit);
    pen.inkWidth = 0.012f;
    const FigureLook look = HeroArt::look();
    // Back to front: cape, cushion, legs, torso, sleeves, hands, and the head last. Moving a call
    // changes what hides what.
    cape(pen, look);
    cushion(pen);
    legs(pen, look);
    torso(pen, look);
    sleeve(pen, look, false);
    sleeve(pen, look, true);
    hands(pen, look);
    Pen head = pen.moved({0.0f, kNeckY});
    // Set again for the moved pen, so the head gets the same outline weight as the body.
    head.inkWidth = pen.inkWidth;
    HeadPainter::paint(head, look);
    closedEyes(head, look);
    return canvas;
}

engine::Painter CultivationPainter::halo() {
    engine::Painter canvas(kHaloSize, kHaloSize);
    const float half = static_cast<float>(kHaloSize) * 0.5f;
    // One unit is half the canvas, so the circle of radius 1 touches the edges; its colour has
    // faded to zero alpha there and shows no cut.
    Pen pen(canvas, {half, half}, half);
    pen.fill(pen.circle({0, 0}, 1.0f), pen.radial({0, 0}, 1.0f,
                                                  {{0.0f, P::goldLightBright.withAlpha(0.85f)},
                                                   {0.35f, P::gold.withAlpha(0.55f)},
                                                   {0.7f, P::fire.withAlpha(0.18f)},
                                                   {1.0f, P::fire.withAlpha(0.0f)}}));
    // Nine flames round the sun, one for each stage of the art.
    for (int i = 0; i < 9; ++i) {
        // The first flame points straight up, and nine steps of 40 degrees close the circle.
        const float a = (90.0f + 40.0f * static_cast<float>(i)) * kPi / 180.0f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        const Vec2 side{-dir.y, dir.x};
        const Vec2 base = dir * 0.5f;
        // `side` is the outward direction turned a quarter counter-clockwise; shifting the tip
        // along it makes the flames lean the same way round, like a slow whirl.
        const Vec2 tip = dir * 0.9f + side * 0.06f;
        pen.glow(pen.poly({base + side * 0.09f, dir * 0.72f + side * 0.08f, tip, dir * 0.7f - side * 0.05f,
                           base - side * 0.09f}),
                 0.04f, P::fire.withAlpha(0.45f));
        // A smaller, brighter flame inside the glowing one gives it a hot core.
        pen.fill(pen.poly({base + side * 0.05f, dir * 0.7f + side * 0.04f, dir * 0.82f + side * 0.04f,
                           dir * 0.66f - side * 0.02f, base - side * 0.05f}),
                 P::goldLightBright.withAlpha(0.55f));
    }
    // The rings come after the flames, and the one at 0.5 runs over their feet.
    pen.stroke(pen.circle({0, 0}, 0.5f), 0.012f, P::goldLightBright.withAlpha(0.8f));
    pen.stroke(pen.circle({0, 0}, 0.56f), 0.006f, P::gold.withAlpha(0.6f));
    return canvas;
}

engine::Painter CultivationPainter::pressControl() {
    engine::Painter canvas(kPressSize, kPressSize);
    const float half = static_cast<float>(kPressSize) * 0.5f;
    Pen pen(canvas, {half, half}, half);
    pen.inkColor = P::ink;
    pen.shadow(pen.circle({0, 0}, 0.9f), {0.0f, -0.04f}, 0.06f, P::shadow);
    // The pen keeps its ink width until it is changed, so it is set before each outline: 0.03 for
    // the gold rim, 0.02 for the red face.
    pen.inkWidth = 0.03f;
    pen.ink(pen.circle({0, 0}, 0.92f), pen.linear({0, 0.9f}, {0, -0.9f}, P::goldLight, P::goldDark));
    pen.inkWidth = 0.02f;
    pen.ink(pen.circle({0, 0}, 0.76f), pen.radial({-0.2f, 0.3f}, 1.0f, P::cinnabarLight, P::cinnabarDark));
    pen.stroke(pen.circle({0, 0}, 0.68f), 0.02f, P::gold.withAlpha(0.85f));
    // Sun rays between the two rims.
    for (int i = 0; i < 18; ++i) {
        // Eighteen rays, 20 degrees apart. They span 0.79 to 0.88, inside the gold band between
        // the face's edge at 0.76 and the rim at 0.92.
        const float a = 20.0f * static_cast<float>(i) * kPi / 180.0f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        pen.fill(pen.line(dir * 0.79f, dir * 0.88f, 0.025f), P::goldDark);
    }
    // The faint white gloss comes last, so that it lies over the finished face.
    pen.fill(pen.ellipse({-0.22f, 0.38f}, {0.3f, 0.14f}), Color::white().withAlpha(0.14f));
    return canvas;
}

engine::Painter CultivationPainter::digit(int digit) {
    engine::Painter canvas(kDigitWidth, kDigitHeight);
    constexpr float kUnit = 100.0f;  // pixels per digit height
    // Centres the 0.6 by 1 digit space on the canvas. The origin is its lower left corner, and
    // canvas rows grow downwards, so half the digit's height is added.
    Pen pen(canvas,
            {(static_cast<float>(kDigitWidth) - 0.6f * kUnit) * 0.5f,
             (static_cast<float>(kDigitHeight) + kUnit) * 0.5f},
            kUnit);
    std::vector<std::vector<Vec2>> strokes;
    digitStrokes(digit, strokes);
    // The whole digit is laid in dark ink before any gold, so where strokes cross no dark edge
    // cuts through the gold. The widths 0.2 and 0.11 leave an outline of 0.045, or 4.5 pixels, on
    // each side.
    strokeDigit(pen, strokes, 0.2f, P::ink);
    strokeDigit(pen, strokes, 0.11f,
                pen.linear({0, 0.95f}, {0, 0.05f},
                           {{0.0f, P::goldLightBright}, {0.5f, P::goldRich}, {1.0f, P::goldDarkDeep}}));
    return canvas;
}

}  // namespace scene
