/*
 * Draws a fighter's weapon as a stack of simple vector shapes in a frame whose origin is the grip.
 * One enum value drives three parallel switches: the rectangle the picture needs, the angle it
 * rests at, and the routine that draws it. A new weapon therefore needs an entry in each of them.
 * Within a routine the order of calls matters, because later shapes cover the raw ends and joints
 * of earlier ones. Colours come partly from the fighter's look (metal, trim, sash) and partly from
 * fixed palette tones.
 */
#include "scene/art/WeaponPainter.h"

#include <vector>

#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using Weapon = FigureLook::Weapon;
using P = Palette;

namespace {

constexpr Color kWood = Color::hex(0x7A4A26);
constexpr Color kLacquer = Color::hex(0x8E2A1E);

Color bladeLight(Color metal) {
    return P::lighter(metal, 0.35f);
}

// A blade's gradient across its width: bright along the edge, darker on the back.
engine::Paint blade(const Pen& pen, Color metal, float width) {
    // The gradient spans y from +width to -width with the bright end at +y, so `width` should
    // match half the blade's thickness. The sword, 0.022 at its root, passes 0.022.
    return pen.linear({0, width}, {0, -width}, bladeLight(metal), P::darker(metal, 0.25f));
}

}  // namespace

// Each rectangle is x, y, width, height relative to the grip. The sword's runs from x = -0.22 to
// 0.68, which leaves room for the tassel at -0.2 and the point at 0.62. These numbers are typed by
// hand and not measured from the shapes, so a longer or wider drawing needs its rectangle changed
// too.
Rect WeaponPainter::box(Weapon weapon) {
    switch (weapon) {
        case Weapon::None:
            // Nothing is drawn for this case, yet the size stays above zero.
            return {0, 0, 0.01f, 0.01f};
        case Weapon::Sword:
            return {-0.22f, -0.13f, 0.9f, 0.22f};
        case Weapon::Saber:
            return {-0.19f, -0.12f, 0.85f, 0.24f};
        case Weapon::Club:
            return {-0.1f, -0.11f, 0.82f, 0.22f};
        case Weapon::Spear:
            return {-0.64f, -0.1f, 1.48f, 0.18f};
        case Weapon::Staff:
            return {-0.52f, -0.11f, 1.28f, 0.22f};
        case Weapon::Fan:
            return {-0.08f, -0.33f, 0.46f, 0.66f};
        case Weapon::Knives:
            return {-0.06f, -0.14f, 0.4f, 0.28f};
        case Weapon::Gourd:
            return {-0.05f, -0.14f, 0.42f, 0.28f};
        case Weapon::Dagger:
            return {-0.12f, -0.07f, 0.5f, 0.14f};
        case Weapon::Claws:
            return {-0.06f, -0.15f, 0.38f, 0.26f};
        case Weapon::Glaive:
            return {-0.76f, -0.12f, 1.82f, 0.44f};
        case Weapon::Beads:
            return {-0.04f, -0.16f, 0.5f, 0.32f};
    }
    return {0, 0, 0.01f, 0.01f};
}

// Positive angles raise the weapon and negative ones lower it: the staff at 80 stands almost
// upright, while the sword at -55 slopes down. The angle is only reported here; the drawing
// routines work along +x and do not apply it.
float WeaponPainter::restAngle(Weapon weapon) {
    switch (weapon) {
        case Weapon::Sword:
            return -55.0f;
        case Weapon::Saber:
            return -40.0f;
        case Weapon::Club:
            return 62.0f;
        case Weapon::Spear:
            return 12.0f;
        case Weapon::Staff:
            return 80.0f;
        case Weapon::Fan:
            return 55.0f;
        case Weapon::Knives:
            return -30.0f;
        case Weapon::Gourd:
            return -80.0f;
        case Weapon::Dagger:
            return -50.0f;
        case Weapon::Claws:
            return -75.0f;
        case Weapon::Glaive:
            return 78.0f;
        case Weapon::Beads:
            return -85.0f;
        case Weapon::None:
            break;
    }
    return 0.0f;
}

void WeaponPainter::paint(Pen& pen, const FigureLook& look) {
    switch (look.weapon) {
        case Weapon::None:
            return;
        case Weapon::Sword:
            // The length 0.62 goes with the sword's rectangle in box(), whose right edge is 0.68.
            // Raise one and the other has to follow.
            return sword(pen, 0.62f, look.metal, P::goldRich, true);
        case Weapon::Saber:
            return saber(pen, look);
        case Weapon::Club:
            return club(pen, look);
        case Weapon::Spear:
            return spear(pen, look);
        case Weapon::Staff:
            return staff(pen, look);
        case Weapon::Fan:
            return fan(pen, look);
        case Weapon::Knives:
            return knives(pen, look);
        case Weapon::Gourd:
            return gourd(pen, look);
        case Weapon::Dagger:
            return dagger(pen, look);
        case Weapon::Claws:
            return claws(pen, look);
        case Weapon::Glaive:
            return glaive(pen, look);
        case Weapon::Beads:
            return beads(pen, look);
    }
}

void WeaponPainter::sword(Pen& pen, float length, Color metal, Color guard, bool tassel) {
    float l = length;
    if (tassel) {
        pen.ink(pen.line({-0.17f, -0.01f}, {-0.2f, -0.1f}, 0.028f), P::cinnabarBright);
        pen.fill(pen.circle({-0.172f, -0.01f}, 0.018f), P::cinnabarDarkBright);
    }
    pen.ink(pen.circle({-0.155f, 0.0f}, 0.026f), guard);
    pen.ink(pen.box({-0.145f, -0.02f}, {0.0f, 0.02f}, 0.008f), Color::hex(0x3A2418));
    for (float x : {-0.11f, -0.07f, -0.03f})
        pen.fill(pen.line({x, -0.018f}, {x + 0.02f, 0.018f}, 0.008f), P::goldDarkDeep);
    pen.ink(
        pen.poly({{0.032f, -0.022f}, {l - 0.07f, -0.018f}, {l, 0.0f}, {l - 0.07f, 0.018f}, {0.032f, 0.022f}}),
        blade(pen, metal, 0.022f));
    // The centre groove stops 0.05 short of the point: for a length of 0.62 the shoulders are at
    // 0.55 and the groove ends at 0.57, inside the taper.
    pen.fill(pen.line({0.04f, 0.0f}, {l - 0.05f, 0.0f}, 0.007f), P::darker(metal, 0.35f));
    // Drawn last so that the guard, reaching x = 0.034, hides the blade's square root at 0.032 and
    // the front end of the grip.
    pen.ink(pen.poly({{0.0f, -0.058f}, {0.034f, -0.045f}, {0.034f, 0.045f}, {0.0f, 0.058f}}), guard);
}

void WeaponPainter::saber(Pen& pen, const FigureLook& look) {
    pen.ink(pen.line({-0.15f, 0.0f}, {-0.18f, -0.1f}, 0.03f), P::cinnabarBright);
    pen.ink(pen.ring({-0.15f, 0.0f}, 0.016f, 0.034f), P::goldRich);
    pen.ink(pen.box({-0.13f, -0.022f}, {0.0f, 0.022f}, 0.008f), Color::hex(0x3A2418));
    // The outline bulges toward -y and sweeps up to a tip at +y, so the cutting edge is the lower
    // side. That is why the gradient is written out here, dark at +y and bright at -y: blade()
    // would light the back instead.
    pen.ink(pen.poly({{0.02f, -0.035f},
                      {0.3f, -0.05f},
                      {0.52f, -0.035f},
                      {0.64f, 0.07f},
                      {0.55f, 0.075f},
                      {0.3f, 0.055f},
                      {0.02f, 0.035f}}),
            pen.linear({0, 0.07f}, {0, -0.05f}, P::darker(look.metal, 0.2f), bladeLight(look.metal)));
    pen.fill(pen.line({0.04f, 0.028f}, {0.5f, 0.05f}, 0.012f), P::darker(look.metal, 0.35f));
    pen.ink(pen.ellipse({0.012f, 0.0f}, {0.022f, 0.065f}), P::goldRich);
}

void WeaponPainter::club(Pen& pen, const FigureLook& look) {
    pen.ink(pen.poly({{0.0f, -0.03f},
                      {0.45f, -0.072f},
                      {0.66f, -0.068f},
                      {0.7f, 0.0f},
                      {0.66f, 0.068f},
                      {0.45f, 0.078f},
                      {0.0f, 0.03f}}),
            pen.linear({0, 0.08f}, {0, -0.08f}, P::lighter(kWood, 0.2f), P::darker(kWood, 0.3f)));
    // The bands are slightly taller than the wood so that they seem to wrap it: near x = 0.45 the
    // wood spans -0.072 to 0.078 and a band spans -0.078 to 0.082.
    for (float x : {0.44f, 0.62f})
        pen.ink(pen.box({x - 0.018f, -0.078f}, {x + 0.018f, 0.082f}, 0.01f), look.metal);
    for (Vec2 stud : {Vec2{0.53f, 0.04f}, Vec2{0.53f, -0.035f}, Vec2{0.69f, 0.0f}, Vec2{0.36f, 0.0f}})
        pen.ink(pen.circle(stud, 0.017f), bladeLight(look.metal));
    for (float x : {0.02f, 0.06f, 0.1f})
        pen.fill(pen.line({x, -0.03f}, {x + 0.03f, 0.032f}, 0.012f), P::inkWash);
}

void WeaponPainter::spear(Pen& pen, const FigureLook& look) {
    pen.ink(pen.line({-0.6f, 0.0f}, {0.58f, 0.0f}, 0.034f),
            pen.linear({0, 0.02f}, {0, -0.02f}, P::lighter(kWood, 0.2f), kWood));
    pen.ink(pen.box({-0.63f, -0.024f}, {-0.56f, 0.024f}, 0.01f), P::goldRich);
    // The head starts at 0.56 while the shaft runs on to 0.58, so the overlap leaves no gap. The
    // sash drawn at the end covers this joint.
    pen.ink(pen.poly({{0.56f, -0.036f}, {0.64f, -0.05f}, {0.81f, 0.0f}, {0.64f, 0.05f}, {0.56f, 0.036f}}),
            blade(pen, look.metal, 0.05f));
    pen.fill(pen.line({0.58f, 0.0f}, {0.78f, 0.0f}, 0.007f), P::darker(look.metal, 0.35f));
    pen.ink(pen.poly({{0.57f, 0.03f},
                      {0.49f, -0.03f},
                      {0.44f, -0.09f},
                      {0.5f, -0.07f},
                      {0.53f, -0.09f},
                      {0.57f, -0.03f}}),
            look.sash);
}

void WeaponPainter::staff(Pen& pen, const FigureLook& look) {
    pen.ink(pen.line({-0.48f, 0.0f}, {0.62f, 0.0f}, 0.038f),
            pen.linear({0, 0.02f}, {0, -0.02f}, P::lighter(kLacquer, 0.2f), P::darker(kLacquer, 0.2f)));
    for (float x : {-0.46f, 0.0f, 0.55f})
        pen.ink(pen.box({x - 0.03f, -0.026f}, {x + 0.03f, 0.026f}, 0.008f), P::goldRich);
    pen.ink(pen.ring({0.68f, 0.0f}, 0.045f, 0.068f), P::goldRich);
    // The small rings are centred about 0.063 from the big ring's centre, between its radii of
    // 0.045 and 0.068, so they look threaded on its band.
    for (float y : {0.06f, -0.06f})
        pen.ink(pen.ring({0.7f, y}, 0.013f, 0.027f), P::goldLightBright);
    pen.ink(pen.poly({{0.52f, 0.02f}, {0.45f, -0.1f}, {0.4f, -0.09f}, {0.5f, -0.02f}}), look.sash);
}

// The paper is a polygon: the pivot, then nine rim points from -55 to 55 degrees in steps of
// 13.75. The inclusive loop bound supplies the ninth point, without which the last slice would be
// missing.
void WeaponPainter::fan(Pen& pen, const FigureLook& look) {
    std::vector<Vec2> sector{{0.0f, 0.0f}};
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        float a = -55.0f + 110.0f * static_cast<float>(i) / kSteps;
        sector.push_back(Vec2{0.34f, 0.0f}.rotated(a));
    }
    Color paper = look.trim;
    pen.ink(pen.poly(sector),
            pen.radial({0, 0}, 0.34f,
                       {{0.0f, P::darker(paper, 0.3f)}, {0.45f, paper}, {1.0f, P::lighter(paper, 0.5f)}}));
    // Seven ribs stand about 18.3 degrees apart over the same arc as the paper, so a change of
    // spread must be made in both loops. The two outermost are thicker, as the fan's guard sticks,
    // and all end at 0.32, just inside the rim at 0.34.
    for (int i = 0; i <= 6; ++i) {
        Vec2 tip = Vec2{0.32f, 0.0f}.rotated(-55.0f + 110.0f * static_cast<float>(i) / 6.0f);
        pen.fill(pen.line({0.01f, 0.0f}, tip, i == 0 || i == 6 ? 0.02f : 0.008f), P::darker(paper, 0.45f));
    }
    pen.fill(
        pen.poly({Vec2{0.3f, 0.0f}.rotated(-30), Vec2{0.22f, 0.0f}.rotated(-5), Vec2{0.3f, 0.0f}.rotated(10),
                  Vec2{0.24f, 0.0f}.rotated(30), Vec2{0.31f, 0.0f}.rotated(45)}),
        P::inkDeep.withAlpha(0.35f));
    pen.ink(pen.circle({0.0f, 0.0f}, 0.03f), P::goldRich);
}

void WeaponPainter::knives(Pen& pen, const FigureLook& look) {
    for (float a : {-24.0f, 0.0f, 24.0f}) {
        // Turns each point about the grip, so one knife's outline serves all three and they spread
        // from a common centre.
        auto r = [a](Vec2 v) { return v.rotated(a); };
        pen.ink(pen.poly({r({0.07f, -0.018f}), r({0.26f, -0.014f}), r({0.32f, 0.0f}), r({0.26f, 0.014f}),
                          r({0.07f, 0.018f})}),
                blade(pen, look.metal, 0.018f));
        pen.ink(pen.ring(r({0.04f, 0.0f}), 0.008f, 0.022f), look.sash);
    }
}

void WeaponPainter::gourd(Pen& pen, const FigureLook& look) {
    // For the gourd the look's metal colour serves as the colour of its skin.
    Color skin = look.metal;
    pen.ink(pen.box({0.0f, -0.02f}, {0.05f, 0.02f}, 0.008f), kWood);
    pen.ink(pen.circle({0.11f, 0.0f}, 0.065f),
            pen.radial({0.1f, 0.03f}, 0.09f, P::lighter(skin, 0.3f), P::darker(skin, 0.2f)));
    pen.ink(pen.circle({0.25f, 0.0f}, 0.105f),
            pen.radial({0.23f, 0.045f}, 0.14f, P::lighter(skin, 0.3f), P::darker(skin, 0.3f)));
    // The bulbs overlap between x = 0.145 and 0.175, and the sash at 0.165 ties over that seam. It
    // has to come after both circles.
    pen.ink(pen.line({0.165f, -0.05f}, {0.165f, 0.05f}, 0.022f), look.sash);
    pen.glow(pen.circle({0.26f, -0.02f}, 0.03f), 0.04f, P::poison.withAlpha(0.55f));
}

void WeaponPainter::dagger(Pen& pen, const FigureLook& look) {
    pen.ink(pen.box({-0.1f, -0.02f}, {0.0f, 0.02f}, 0.008f), Color::hex(0x3A2418));
    // The two sides swell and narrow at different points, which gives the blade its wave; the tip
    // lies off the axis at y = 0.02.
    pen.ink(pen.poly({{0.02f, -0.026f},
                      {0.12f, -0.036f},
                      {0.2f, -0.014f},
                      {0.29f, -0.03f},
                      {0.36f, 0.02f},
                      {0.27f, 0.012f},
                      {0.19f, 0.03f},
                      {0.1f, 0.026f},
                      {0.02f, 0.026f}}),
            blade(pen, look.metal, 0.03f));
    pen.ink(pen.ellipse({0.01f, 0.0f}, {0.016f, 0.05f}), P::goldRich);
}

void WeaponPainter::claws(Pen& pen, const FigureLook& look) {
    // One hooked outline is repeated at three heights. Its tip drops 0.09, so the lowest claw
    // reaches y = -0.15, exactly the bottom of its rectangle in box().
    for (float y : {-0.06f, 0.0f, 0.06f})
        pen.ink(pen.poly({{0.06f, y - 0.012f},
                          {0.2f, y - 0.02f},
                          {0.3f, y - 0.09f},
                          {0.22f, y + 0.0f},
                          {0.06f, y + 0.014f}}),
                blade(pen, look.metal, 0.03f));
    // Painted after the claws to cover their roots: they start at 0.06 and the plate extends to
    // 0.09.
    pen.ink(pen.box({-0.05f, -0.07f}, {0.09f, 0.07f}, 0.02f), P::darker(look.metal, 0.45f));
    pen.fill(pen.line({-0.03f, 0.0f}, {0.07f, 0.0f}, 0.014f), P::goldRich);
}

void WeaponPainter::glaive(Pen& pen, const FigureLook& look) {
    pen.ink(pen.line({-0.72f, 0.0f}, {0.74f, 0.0f}, 0.05f),
            pen.linear({0, 0.03f}, {0, -0.03f}, P::lighter(kLacquer, 0.2f), P::darker(kLacquer, 0.3f)));
    pen.ink(pen.poly({{0.68f, -0.05f},
                      {0.8f, -0.07f},
                      {1.03f, 0.06f},
                      {1.02f, 0.24f},
                      {0.92f, 0.29f},
                      {0.88f, 0.14f},
                      {0.7f, 0.05f}}),
            pen.linear({0.9f, 0.28f}, {0.8f, -0.06f}, bladeLight(look.metal), P::darker(look.metal, 0.3f)));
    pen.fill(pen.line({0.74f, 0.0f}, {0.95f, 0.2f}, 0.012f), P::darker(look.metal, 0.4f));
    // The collar spans 0.65 to 0.75 and hides where the shaft, ending at 0.74, runs into the
    // blade, which begins at 0.68.
    pen.ink(pen.circle({0.7f, 0.0f}, 0.05f), P::goldRich);
    pen.ink(pen.poly({{0.66f, -0.02f}, {0.58f, -0.1f}, {0.52f, -0.12f}, {0.6f, -0.02f}}), look.sash);
    pen.ink(pen.box({-0.75f, -0.035f}, {-0.66f, 0.035f}, 0.012f), P::goldRich);
}

void WeaponPainter::beads(Pen& pen, const FigureLook& look) {
    // A loop of prayer beads hanging from the fist, a tassel at its foot.
    constexpr int kBeads = 12;
    for (int i = 0; i < kBeads; ++i) {
        Vec2 at = Vec2{0.2f, 0.0f} + Vec2{0.17f, 0.0f}.rotated(30.0f * static_cast<float>(i)) * 1.0f;
        // Squashes the circle into an oval 0.7 as high as it is wide. At its ends neighbouring
        // beads are then about 0.064 apart against a diameter of 0.06, so more or larger beads
        // would overlap.
        at.y *= 0.7f;
        // Beads 0, 4 and 8 take the metal colour, spacing the accents evenly round the loop.
        pen.ink(pen.circle(at, 0.03f), i % 4 == 0 ? look.metal : Color::hex(0x6B3A1F));
    }
    pen.ink(pen.circle({0.39f, 0.0f}, 0.04f), P::goldRich);
    pen.ink(pen.poly({{0.41f, 0.0f}, {0.47f, -0.06f}, {0.48f, 0.06f}}), look.sash);
}

}  // namespace scene
