/*
 * Paints the body sprite in layers, from the skirt up to the ornaments, and the cape as a sprite
 * of its own. The garment sets the skirt's hem and which layers are added; since later layers
 * cover earlier ones, the order of calls matters as much as the shapes. Coordinates are art units
 * measured up from the soles, with most widths multiplied by the girth. The cape is measured from
 * its own top instead.
 */
#include "scene/art/GarmentPainter.h"

#include "scene/art/FigureJoints.h"
#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using Garment = FigureLook::Garment;
using P = Palette;

Rect GarmentPainter::box(const FigureLook& look) {
    // Only the width grows with the girth; the height runs from 0.06 to 1.16 for everyone.
    // Whatever is painted should fit inside, outlines included: the widest hem, the cloak's,
    // reaches 0.35 of the 0.42.
    float half = 0.42f * look.girth;
    return {-half, 0.06f, 2.0f * half, 1.1f};
}

void GarmentPainter::paint(Pen& pen, const FigureLook& look) {
    float g = look.girth;
    // The third argument is the hem's height above the soles. The rig draws the body over the
    // legs, so a tunic's 0.36 leaves the lower legs in view while a cloak's 0.12 hides nearly all
    // of them.
    switch (look.garment) {
        case Garment::LongRobe:
        case Garment::MonkRobe:
            skirt(pen, look, FigureJoints::kHemFront, 0.29f * g);
            break;
        case Garment::Tunic:
        case Garment::Armour:
            skirt(pen, look, 0.36f, 0.25f * g);
            break;
        case Garment::Cloak:
            skirt(pen, look, 0.12f, 0.35f * g);
            break;
    }
    torso(pen, look);
    // Before the collar, which lies over the plates.
    if (look.garment == Garment::Armour) lamellar(pen, look);
    collar(pen, look);
    if (look.garment == Garment::MonkRobe) kasaya(pen, look);
    // A cloak hangs open over the waist, so its front edge and clasp take the place of the sash.
    if (look.garment == Garment::Cloak) {
        cloak(pen, look);
    } else {
        sash(pen, look);
    }
    ornaments(pen, look);
}

// `w` is half the hem's width, with the girth already worked in. The skirt starts at 0.8, above
// the torso's lower edge at 0.7, so the torso painted next covers the join.
void GarmentPainter::skirt(Pen& pen, const FigureLook& look, float hem, float w) {
    float g = look.girth;
    pen.ink(pen.poly({{-0.165f * g, 0.8f},
                      {0.165f * g, 0.8f},
                      {w * 0.93f, hem + 0.14f},
                      {w, hem},
                      {0.35f * w, hem - 0.015f},
                      {-0.4f * w, hem - 0.01f},
                      {-w, hem + 0.01f},
                      {-w * 0.93f, hem + 0.14f}}),
            pen.linear({-w, 0.5f}, {w * 0.5f, 0.5f}, look.robeShade, look.robe));
    // The first four points repeat the skirt's bottom edge and must change with it, or the trim
    // leaves the hem.
    pen.fill(pen.poly({{-w, hem + 0.01f},
                       {-0.4f * w, hem - 0.01f},
                       {0.35f * w, hem - 0.015f},
                       {w, hem},
                       {0.985f * w, hem + 0.055f},
                       {-0.985f * w, hem + 0.065f}}),
             look.trim);
    // The fold ends at 0.1 for a hem of 0.29 and moves out with wider ones: 0.35 gives about 0.12.
    pen.fill(pen.line({0.05f * g, 0.78f}, {0.1f * w / 0.29f, hem + 0.02f}, 0.014f), P::inkWash);
    pen.fill(pen.line({-0.06f * g, 0.7f}, {-0.55f * w, hem + 0.08f}, 0.01f), P::inkDeep.withAlpha(0.25f));
    pen.fill(pen.line({0.13f * g, 0.66f}, {0.7f * w, hem + 0.09f}, 0.01f), P::inkDeep.withAlpha(0.2f));
}

void GarmentPainter::torso(Pen& pen, const FigureLook& look) {
    float g = look.girth;
    pen.ink(pen.box({-0.19f * g, 0.7f}, {0.19f * g, 1.09f}, 0.09f * g),
            pen.linear({-0.19f * g, 1.0f}, {0.12f * g, 0.9f}, look.robeShade, look.robe));
}

// Two crossed edges, the second over the first. They ignore the girth, so a broad figure has the
// same collar as a slim one.
void GarmentPainter::collar(Pen& pen, const FigureLook& look) {
    Color edge = look.garment == Garment::Armour ? P::darker(look.trim, 0.2f) : look.trim;
    pen.ink(pen.line({-0.05f, 1.07f}, {0.08f, 0.8f}, 0.05f), edge);
    pen.ink(pen.line({0.07f, 1.07f}, {0.025f, 0.95f}, 0.04f), edge);
}

void GarmentPainter::sash(Pen& pen, const FigureLook& look) {
    float g = look.girth;
    // Slightly wider than the torso, 0.2 against 0.19, and laid over its lower edge, so it seems
    // to wrap round the waist.
    pen.ink(pen.box({-0.2f * g, 0.7f}, {0.2f * g, 0.79f}, 0.025f),
            pen.linear({0, 0.79f}, {0, 0.7f}, P::lighter(look.sash, 0.15f), P::darker(look.sash, 0.15f)));
    pen.ink(pen.line({0.1f * g, 0.73f}, {0.14f * g, 0.5f}, 0.04f), look.sash);
    pen.ink(pen.line({0.08f * g, 0.73f}, {0.06f * g, 0.53f}, 0.035f), P::darker(look.sash, 0.1f));
    // The knot comes last, to cover the tops of both hanging ends.
    pen.ink(pen.circle({0.09f * g, 0.745f}, 0.04f), P::lighter(look.sash, 0.1f));
}

void GarmentPainter::lamellar(Pen& pen, const FigureLook& look) {
    float g = look.girth;
    Color plate = look.plate;
    Color rim = P::darker(look.plate, 0.45f);
    auto row = [&](float y, float half, float size) {
        // Plates keep their size, so a broader figure gets more of them. On the chest at girth 1
        // they sit at -0.13, -0.0565, 0.017 and 0.0905; the next, 0.164, is past the end. The
        // 0.001 allows for rounding in the repeated sum.
        for (float x = -half; x <= half + 0.001f; x += size * 1.05f) {
            pen.fill(pen.box({x - size * 0.5f, y}, {x + size * 0.5f, y + size * 0.9f}, size * 0.25f),
                     pen.linear({0, y + size}, {0, y}, P::lighter(plate, 0.15f), P::darker(plate, 0.2f)));
            pen.stroke(pen.box({x - size * 0.5f, y}, {x + size * 0.5f, y + size * 0.9f}, size * 0.25f),
                       0.008f, rim);
        }
    };
    // Three rows on the chest and two on the skirt leave the waist free for the sash.
    for (int i = 0; i < 3; ++i)
        row(0.81f + 0.075f * static_cast<float>(i), 0.13f * g, 0.07f);
    for (int i = 0; i < 2; ++i)
        row(0.5f + 0.09f * static_cast<float>(i), 0.18f * g, 0.085f);
}

void GarmentPainter::kasaya(Pen& pen, const FigureLook& look) {
    float g = look.girth;
    Color band = look.sash;
    pen.ink(pen.poly({{0.06f * g, 1.085f},
                      {0.19f * g, 0.98f},
                      {-0.08f * g, 0.32f},
                      {-0.27f * g, 0.3f},
                      {-0.22f * g, 0.52f}}),
            pen.linear({0.1f, 1.0f}, {-0.2f, 0.3f}, P::lighter(band, 0.1f), P::darker(band, 0.2f)));
    Color seam = P::goldRich.withAlpha(0.85f);
    pen.fill(pen.line({0.12f * g, 1.03f}, {-0.17f * g, 0.31f}, 0.014f), seam);
    // Cross seams at fractions t of the way down the band. The numbers repeat the band's corners,
    // so the two must change together. At girth 1, t = 0.55 runs from (-0.094, 0.774) to (0.042,
    // 0.617).
    for (float t : {0.3f, 0.55f, 0.8f}) {
        Vec2 a{0.06f * g + (-0.22f * g - 0.06f * g) * t, 1.085f + (0.52f - 1.085f) * t};
        Vec2 b{0.19f * g + (-0.08f * g - 0.19f * g) * t, 0.98f + (0.32f - 0.98f) * t};
        pen.fill(pen.line(a, b, 0.014f), seam);
    }
    pen.ink(pen.circle({0.13f * g, 0.97f}, 0.035f), P::goldRich);
}

void GarmentPainter::cloak(Pen& pen, const FigureLook& look) {
    float g = look.girth;
    // A wide strip with a thin dark line on the same path, which reads as the gap between the
    // cloak's two edges.
    pen.fill(pen.line({0.04f * g, 1.05f}, {0.1f * g, 0.14f}, 0.045f), look.trim);
    pen.fill(pen.line({0.04f * g, 1.05f}, {0.1f * g, 0.14f}, 0.012f), P::darker(look.trim, 0.4f));
    pen.ink(pen.circle({0.02f * g, 1.02f}, 0.045f), P::goldRich);
    pen.fill(pen.circle({0.012f * g, 1.03f}, 0.015f), P::goldLightBright);
}

void GarmentPainter::ornaments(Pen& pen, const FigureLook& look) {
    float g = look.girth;
    if (look.furCollar) {
        // Neighbouring tufts overlap and alternate in height and shade, so the row looks ragged.
        for (int i = 0; i < 6; ++i) {
            float x = (-0.2f + 0.08f * static_cast<float>(i)) * g;
            float y = 1.04f + 0.025f * static_cast<float>(i % 2);
            pen.ink(pen.circle({x, y}, 0.06f * g), i % 2 ? Color::hex(0xF4F6F8) : Color::hex(0xD8DEE6));
        }
    }
    if (look.beads) {
        for (int i = 0; i < 9; ++i) {
            float t = static_cast<float>(i) / 8.0f;
            // The string sags along a parabola: 1.02 at both ends, 0.87 a quarter of the way along
            // and 0.82 in the middle, where the large gold bead then covers it.
            Vec2 at{(-0.15f + 0.3f * t) * g, 1.02f - 0.2f * (1.0f - (2 * t - 1) * (2 * t - 1))};
            pen.ink(pen.circle(at, 0.032f), Color::hex(0x6B3A1F));
            pen.fill(pen.circle(at + Vec2{-0.008f, 0.01f}, 0.01f), Color::white().withAlpha(0.5f));
        }
        pen.ink(pen.circle({0.0f, 0.8f}, 0.05f), P::goldRich);
    }
}

// The origin is the joint at the shoulders, so the cloth runs down to negative y and back to
// negative x. The girth is not used; the points must stay inside kCapeBox.
void GarmentPainter::paintCape(Pen& pen, const FigureLook& look) {
    Color cloth = look.cloak;
    pen.ink(pen.poly({{0.1f, 0.03f},
                      {-0.08f, 0.06f},
                      {-0.3f, -0.4f},
                      {-0.46f, -0.93f},
                      {-0.2f, -0.97f},
                      {0.02f, -0.94f},
                      {0.12f, -0.3f}}),
            pen.linear({0.1f, 0}, {-0.4f, -0.9f}, P::lighter(cloth, 0.1f), P::darker(cloth, 0.35f)));
    pen.fill(pen.line({-0.46f, -0.93f}, {0.02f, -0.94f}, 0.03f), P::goldRich);
    pen.fill(pen.line({-0.02f, -0.05f}, {-0.25f, -0.88f}, 0.012f), P::inkDeep.withAlpha(0.3f));
    pen.fill(pen.line({0.06f, -0.1f}, {-0.06f, -0.9f}, 0.012f), P::inkDeep.withAlpha(0.25f));
}

}  // namespace scene
