/*
 * Paints the sprites that the battle effects are put together from and hands them back in one
 * struct. Each is given a name, a rectangle of left, bottom, width and height, and a function that
 * draws inside it with y pointing up. The origin of those coordinates matters as much as the
 * picture: effects place, turn and scale a sprite about it, so the sword has its point there and
 * the pillar its foot. Two polygon helpers supply the star and slash outlines, and the two longest
 * drawings have functions of their own.
 */
#include "scene/art/EffectSprites.h"

#include <vector>

#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Vec2;
using P = Palette;

namespace {

// Walks round once, alternating outer and inner corners, starting with an outer one at `turn`
// degrees. Four points make eight corners 45 degrees apart.
std::vector<Vec2> star(Vec2 centre, float outer, float inner, int points, float turn = 0.0f) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 ? inner : outer;
        out.push_back(centre + Vec2{r, 0.0f}.rotated(turn + 180.0f * static_cast<float>(i) / points));
    }
    return out;
}

std::vector<Vec2> crescent(float length, float thickness) {
    // Two arcs through the same ends: the outer bulges further than the inner.
    std::vector<Vec2> out;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        float t = static_cast<float>(i) / kSteps;
        float x = (t - 0.5f) * length;
        // A parabola that is 0 at both ends and 1 in the middle, so `thickness` is the height of
        // the outer arc. For a thickness of 0.2 the inner arc peaks at 0.07, which leaves the
        // blade 0.13 wide at its middle.
        float bulge = 1.0f - (2 * t - 1) * (2 * t - 1);
        out.push_back({x, bulge * thickness});
    }
    // Runs backwards to close the outline without crossing itself, and skips both ends because the
    // outer arc already supplied the tips.
    for (int i = kSteps - 1; i > 0; --i) {
        float t = static_cast<float>(i) / kSteps;
        float x = (t - 0.5f) * length * 0.92f;
        float bulge = 1.0f - (2 * t - 1) * (2 * t - 1);
        out.push_back({x, bulge * thickness * 0.35f});
    }
    return out;
}

void paintSeal(Pen& p) {
    Color red = P::cinnabarBright;
    p.glow(p.ring({0, 0}, 0.5f, 0.56f), 0.06f, red.withAlpha(0.35f));
    p.stroke(p.circle({0, 0}, 0.56f), 0.035f, red);
    p.stroke(p.circle({0, 0}, 0.42f), 0.02f, red);
    for (int i = 0; i < 8; ++i) {
        float a = 45.0f * static_cast<float>(i);
        for (int bar = 0; bar < 3; ++bar) {
            // The bars sit at 0.445, 0.475 and 0.505, between the circles at 0.42 and 0.56. A
            // fourth would still fit, a fifth would touch the outer line.
            float r = 0.445f + 0.03f * static_cast<float>(bar);
            // Of three consecutive sums exactly one divides by 3, so each group has one broken
            // bar, and its place shifts from group to group.
            bool broken = (i + bar) % 3 == 0;  // trigram lines, some of them broken
            // Points along the circle, at right angles to `mid`, so the bars lie across the
            // radius.
            Vec2 side = Vec2{0, 0.07f}.rotated(a);
            Vec2 mid = Vec2{r, 0}.rotated(a);
            if (broken) {
                p.fill(p.line(mid - side, mid - side * 0.25f, 0.016f), red);
                p.fill(p.line(mid + side * 0.25f, mid + side, 0.016f), red);
            } else {
                p.fill(p.line(mid - side, mid + side, 0.016f), red);
            }
        }
    }
    // Starting at 22.5 degrees turns the flat sides towards the trigrams. The sides are about
    // 0.277 from the centre, just enough for the star's tips at 0.26, which point at the middle of
    // alternate sides.
    std::vector<Vec2> octagon;
    for (int i = 0; i < 8; ++i)
        octagon.push_back(Vec2{0.3f, 0}.rotated(22.5f + 45.0f * static_cast<float>(i)));
    p.stroke(p.poly(octagon), 0.02f, red);
    p.fill(p.poly(star({0, 0}, 0.26f, 0.1f, 4, 45.0f)), red.withAlpha(0.6f));
    p.fill(p.circle({0, 0}, 0.06f), P::goldLightBright);
}

void paintPalm(Pen& p) {
    Color lit = P::goldLightBright, mid = P::goldRich, dark = P::goldDarkDeep;
    // Runs the gradient from the lit colour at `a` to the deeper one at `b`; the fingers pass the
    // tip first, so they brighten towards their ends.
    auto skin = [&](Vec2 a, Vec2 b) { return p.linear(a, b, lit, mid); };
    p.glow(p.ellipse({0, -0.2f}, {0.5f, 0.55f}), 0.2f, P::goldRich.withAlpha(0.35f));
    struct Finger {
        Vec2 base, tip;
        float width;
    };
    const Finger fingers[] = {{{-0.27f, 0.0f}, {-0.36f, 0.52f}, 0.15f},
                              {{-0.09f, 0.05f}, {-0.12f, 0.78f}, 0.16f},
                              {{0.09f, 0.05f}, {0.1f, 0.82f}, 0.16f},
                              {{0.26f, 0.0f}, {0.32f, 0.66f}, 0.15f},
                              {{0.34f, -0.35f}, {0.62f, -0.05f}, 0.16f}};
    // Fingers come before the palm, so that its fill hides their lower ends and outlines.
    for (const Finger& f : fingers) {
        p.fill(p.line(f.base, f.tip, f.width), skin(f.tip, f.base));
        p.stroke(p.line(f.base, f.tip, f.width), 0.025f, dark);
    }
    p.ink(p.ellipse({0.0f, -0.28f}, {0.39f, 0.42f}), p.radial({-0.05f, -0.15f}, 0.55f, lit, mid));
    // At 0.7 of the width these strips stay clear of the finger's side outlines: a 0.16 finger
    // keeps 0.024 on each side, while its stroke reaches only about 0.0125 inwards.
    for (const Finger& f : fingers)  // the fingers' roots lie over the palm's outline
        p.fill(p.line(f.base + (f.tip - f.base) * 0.25f, f.base + (f.tip - f.base) * 0.55f, f.width * 0.7f),
               skin(f.tip, f.base));
    p.glow(p.circle({0.0f, -0.3f}, 0.07f), 0.12f, P::cinnabarBright.withAlpha(0.6f));
    p.stroke(p.circle({0.0f, -0.3f}, 0.12f), 0.02f, dark);
    p.fill(p.line({-0.2f, -0.55f}, {0.1f, -0.45f}, 0.02f), dark.withAlpha(0.7f));
}

}  // namespace

EffectSprites EffectSprites::paint(ArtBook& book) {
    EffectSprites s;
    s.spark = book.paint("fx_spark", {-0.13f, -0.13f, 0.26f, 0.26f}, 100.0f, [](Pen& p) {
        p.glow(p.circle({0, 0}, 0.03f), 0.09f, P::goldRich.withAlpha(0.6f));
        p.fill(p.poly(star({0, 0}, 0.12f, 0.025f, 4)), P::goldLightBright);
        p.fill(p.circle({0, 0}, 0.025f), Color::white());
    });
    s.flash = book.paint("fx_flash", {-0.5f, -0.5f, 1.0f, 1.0f}, 48.0f, [](Pen& p) {
        // The alpha reaches 0 exactly at the circle's edge, so no rim shows when the effects
        // enlarge the sprite.
        p.fill(p.circle({0, 0}, 0.5f), p.radial({0, 0}, 0.5f,
                                                {{0.0f, Color::white()},
                                                 {0.3f, Color::white().withAlpha(0.7f)},
                                                 {1.0f, Color::white().withAlpha(0.0f)}}));
    });
    s.shockRing = book.paint("fx_ring", {-0.5f, -0.5f, 1.0f, 1.0f}, 100.0f, [](Pen& p) {
        p.glow(p.ring({0, 0}, 0.42f, 0.45f), 0.05f, P::goldLightBright.withAlpha(0.5f));
        p.fill(p.ring({0, 0}, 0.425f, 0.445f), Color::white());
    });
    s.smoke = book.paint("fx_smoke", {-0.4f, -0.35f, 0.8f, 0.7f}, 60.0f, [](Pen& p) {
        // Each puff fades out at its own radius, and the overlaps build a denser middle without
        // hard edges.
        for (Vec2 c : {Vec2{-0.14f, -0.05f}, Vec2{0.13f, -0.06f}, Vec2{0.0f, 0.08f}})
            p.fill(p.circle(c, 0.22f),
                   p.radial(c, 0.22f, Color::hex(0x9A948C, 0.7f), Color::hex(0x6E6A64, 0.0f)));
    });
    s.inkSplat = book.paint("fx_ink_splat", {-0.46f, -0.46f, 0.92f, 0.92f}, 100.0f, [](Pen& p) {
        p.fill(p.circle({0, 0}, 0.24f), p.radial({0.02f, 0.03f}, 0.26f, Color::hex(0x2E2824), P::inkDeep));
        const Vec2 blobs[] = {{0.31f, 0.05f},  {0.2f, 0.27f},    {-0.08f, 0.33f}, {-0.3f, 0.15f},
                              {-0.3f, -0.17f}, {-0.06f, -0.33f}, {0.22f, -0.25f}, {0.38f, -0.12f}};
        // The bound must match the number of blobs. Radii cycle through 0.045, 0.065 and 0.085 to
        // look irregular.
        for (int i = 0; i < 8; ++i) {
            float r = 0.045f + 0.02f * static_cast<float>(i % 3);
            p.fill(p.circle(blobs[i], r), P::inkDeep);
            // Necks start 0.55 of the way out, at most about 0.22 from the centre and so inside
            // the 0.24 disc. Moving a blob much further out would leave its neck detached.
            p.fill(p.line(blobs[i] * 0.55f, blobs[i], r * 1.1f), P::inkDeep);
        }
        p.fill(p.circle({-0.07f, 0.08f}, 0.05f), Color::white().withAlpha(0.12f));
    });
    s.inkRing = book.paint("fx_ink_ring", {-0.5f, -0.5f, 1.0f, 1.0f}, 80.0f, [](Pen& p) {
        p.fill(p.ring({0, 0}, 0.4f, 0.47f), P::inkDeep.withAlpha(0.85f));
        p.fill(p.ring({0, 0}, 0.37f, 0.4f), P::inkDeep.withAlpha(0.35f));
    });
    // Both drops share one shape lying along x, with the tail at -0.075 and the round head ending
    // at 0.1. The colour is captured by value, so the drawing function does not depend on this
    // call's argument.
    auto drop = [&](const char* name, Color c) {
        return book.paint(name, {-0.08f, -0.06f, 0.2f, 0.12f}, 100.0f, [c](Pen& p) {
            p.fill(p.poly({{-0.075f, 0.0f}, {0.03f, -0.045f}, {0.03f, 0.045f}}), c);
            p.fill(p.circle({0.05f, 0.0f}, 0.05f), c);
        });
    };
    s.inkDrop = drop("fx_ink_drop", P::inkDeep);
    s.bloodDrop = drop("fx_blood_drop", P::cinnabarBright);
    // The half-size of 0.62 is the outer circle's 0.56 plus the glow's 0.06, so a wider glow needs
    // a larger rectangle.
    s.seal = book.paint("fx_seal", {-0.62f, -0.62f, 1.24f, 1.24f}, 80.0f, paintSeal);
    // The rectangle starts at y 0, so scaling the height makes the column grow up from the ground.
    s.pillar = book.paint("fx_pillar", {-0.3f, 0.0f, 0.6f, 1.7f}, 40.0f, [](Pen& p) {
        p.glow(p.box({-0.07f, 0.1f}, {0.07f, 1.5f}, 0.07f), 0.2f,
               p.linear({0, 0}, {0, 1.6f}, P::goldLightBright.withAlpha(0.9f), P::goldRich.withAlpha(0.0f)));
    });
    s.slash = book.paint("fx_slash", {-0.48f, -0.08f, 0.96f, 0.34f}, 100.0f, [](Pen& p) {
        std::vector<Vec2> shape = crescent(0.9f, 0.2f);
        p.glow(p.poly(shape), 0.05f, P::cinnabarBright.withAlpha(0.45f));
        // White lies along the outer arc and gold towards the hollow side, which gives the cut a
        // bright leading edge.
        p.fill(p.poly(shape), p.linear({0, 0.2f}, {0, 0}, Color::white(), P::goldLightBright));
    });
    s.palm = book.paint("fx_palm", {-0.72f, -0.95f, 1.5f, 1.9f}, 64.0f, paintPalm);
    s.lightSword = book.paint("fx_light_sword", {-0.2f, 0.0f, 0.4f, 1.75f}, 64.0f, [](Pen& p) {
        // The blade hangs point down, from 0 to 1.25, with guard, grip and pommel stacked above it
        // up to 1.62.
        std::vector<Vec2> blade{
            {0.0f, 0.0f}, {0.06f, 0.18f}, {0.05f, 1.25f}, {-0.05f, 1.25f}, {-0.06f, 0.18f}};
        p.glow(p.poly(blade), 0.12f, P::jadeLightBright.withAlpha(0.5f));
        p.fill(p.poly(blade), p.linear({0, 0}, {0, 1.25f}, Color::white(), P::jadeLightBright));
        p.fill(p.box({-0.14f, 1.25f}, {0.14f, 1.31f}, 0.02f), P::goldRich);
        p.fill(p.box({-0.03f, 1.31f}, {0.03f, 1.55f}, 0.015f), P::goldDarkDeep);
        p.fill(p.circle({0.0f, 1.58f}, 0.04f), P::goldRich);
    });
    s.fireball = book.paint("fx_fireball", {-0.62f, -0.62f, 1.24f, 1.24f}, 50.0f, [](Pen& p) {
        const std::vector<engine::Paint::Stop> heat{{0.0f, Color::hex(0xFFF8E0)},
                                                    {0.3f, P::fireCore},
                                                    {0.6f, P::fire},
                                                    {0.85f, Color::hex(0xC0352B, 0.8f)},
                                                    {1.0f, Color::hex(0x7E1D18, 0.0f)}};
        for (int i = 0; i < 7; ++i) {  // a lumpy edge of smaller fire balls
            // Seven steps of 51.4 degrees go almost exactly once round. Centres at 0.3 with a
            // radius of 0.3 reach 0.6, just inside the rectangle's 0.62.
            Vec2 c = Vec2{0.3f, 0}.rotated(51.4f * static_cast<float>(i) + 10.0f);
            // The gradient is centred only 0.09 from the middle, not on the ball, so the heat
            // stays at the heart and the lumps turn dark red at the rim.
            p.fill(p.circle(c, 0.3f), p.radial(c * 0.3f, 0.6f, heat));
        }
        // Drawn last to hide the seams where the balls overlap. Its gradient runs on to 0.55,
        // beyond the disc's edge, so the disc is still almost opaque where it ends.
        p.fill(p.circle({0, 0}, 0.45f), p.radial({0, 0}, 0.55f, heat));
    });
    return s;
}

}  // namespace scene
