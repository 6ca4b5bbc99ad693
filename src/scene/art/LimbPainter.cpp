/*
 * Draws a single arm or leg in coordinates whose origin is the joint, with y upwards and the limb
 * hanging into negative y. Girth scales the widths while the heights along the limb stay fixed, so
 * a stout fighter gets thicker limbs, not longer ones. armBox() and legBox() give the area for the
 * matching painter and follow the same girth. Within a limb the order of drawing matters, since
 * later shapes cover the seams of earlier ones.
 */
#include "scene/art/LimbPainter.h"

#include "scene/art/FigureJoints.h"
#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using Garment = FigureLook::Garment;
using P = Palette;

namespace {

constexpr float kFarShade = 0.28f;

// Also decides the legs: leg() leaves out the shin wrappings for these long garments.
bool wideSleeves(const FigureLook& look) {
    return look.garment == Garment::LongRobe || look.garment == Garment::MonkRobe ||
           look.garment == Garment::Cloak;
}

Color shaded(Color c, bool far) {
    return far ? P::darker(c, kFarShade) : c;
}

}  // namespace

// Left, bottom, width and height. It leaves room beyond the sleeve's 0.13 for the outline, so
// shapes that grow need a larger box too.
Rect LimbPainter::armBox(const FigureLook& look) {
    float w = 0.17f * FigureJoints::limb(look.girth);
    return {-w, -0.49f, 2.0f * w, 0.6f};
}

// Lopsided because the toe reaches 0.175 forward and the heel only 0.078 back, both times the
// girth.
Rect LimbPainter::legBox(const FigureLook& look) {
    float w = FigureJoints::limb(look.girth);
    return {-0.12f * w, -0.63f, 0.32f * w, 0.7f};
}

void LimbPainter::arm(Pen& pen, const FigureLook& look, bool far) {
    float a = FigureJoints::limb(look.girth);
    Color cloth = shaded(look.robe, far);
    Color cloth2 = shaded(look.robeShade, far);
    Vec2 hand = FigureJoints::hand();
    bool bare = look.weapon == FigureLook::Weapon::None;
    // An empty hand is drawn larger, as a fist of 0.072 instead of 0.056 before girth, and gets a
    // band of trim across it further down.
    float handRadius = (bare ? 0.072f : 0.056f) * a;
    if (wideSleeves(look)) {
        // A wide sleeve that hangs lowest at the back of the cuff.
        pen.ink(pen.poly({{-0.062f * a, 0.05f},
                          {0.06f * a, 0.045f},
                          {0.08f * a, -0.18f},
                          {0.13f * a, -0.33f},
                          {0.02f * a, -0.345f},
                          {-0.13f * a, -0.39f},
                          {-0.1f * a, -0.2f}}),
                pen.linear({-0.1f * a, 0}, {0.12f * a, -0.1f}, cloth2, cloth));
        // The first three points repeat the sleeve's lower edge, so the trim stays on the cuff
        // only if both outlines change together.
        pen.fill(pen.poly({{0.13f * a, -0.33f},
                           {0.02f * a, -0.345f},
                           {-0.13f * a, -0.39f},
                           {-0.122f * a, -0.35f},
                           {0.02f * a, -0.305f},
                           {0.122f * a, -0.292f}}),
                 shaded(look.trim, far));
        pen.fill(pen.line({-0.01f * a, -0.04f}, {-0.05f * a, -0.33f}, 0.012f), P::inkDeep.withAlpha(0.25f));
        pen.fill(pen.line({0.035f * a, -0.1f}, {0.07f * a, -0.3f}, 0.01f), P::inkDeep.withAlpha(0.18f));
    } else {
        pen.ink(pen.poly(
                    {{-0.068f * a, 0.04f}, {0.068f * a, 0.04f}, {0.056f * a, -0.33f}, {-0.056f * a, -0.33f}}),
                pen.linear({-0.07f * a, 0}, {0.07f * a, 0}, cloth2, cloth));
        // Wider than the sleeve and reaching to -0.345, so it hides the sleeve's end at -0.33.
        pen.ink(pen.box({-0.064f * a, -0.345f}, {0.064f * a, -0.24f}, 0.015f),
                shaded(look.garment == Garment::Armour ? look.plate : look.boots, far));
    }
    // Drawn after the sleeve so that the hand lies over the cuff.
    pen.ink(pen.circle(hand, handRadius),
            pen.radial(hand + Vec2{0.015f, 0.02f}, handRadius * 1.4f,
                       shaded(P::lighter(look.skin, 0.1f), far), shaded(P::darker(look.skin, 0.15f), far)));
    if (bare)
        pen.fill(pen.line(hand + Vec2{-0.04f * a, 0.03f * a}, hand + Vec2{0.04f * a, 0.03f * a}, 0.016f),
                 shaded(look.trim, far));
    // Last, and centred on the joint, so that the pad covers the top of the sleeve.
    if (look.shoulderPads) {
        pen.ink(pen.ellipse({0.0f, 0.0f}, {0.115f * a, 0.08f * a}),
                pen.linear({0, 0.08f}, {0, -0.08f}, shaded(P::lighter(look.plate, 0.2f), far),
                           shaded(P::darker(look.plate, 0.3f), far)));
        pen.fill(pen.circle({0.02f * a, 0.01f}, 0.014f), shaded(P::goldRich, far));
    }
}

void LimbPainter::leg(Pen& pen, const FigureLook& look, bool far) {
    float a = FigureJoints::limb(look.girth);
    Color cloth = shaded(look.trousers, far);
    // The trouser leg runs down to -0.46, below the boot's top at -0.43, so the boot drawn later
    // leaves no gap.
    pen.ink(pen.poly({{-0.075f * a, 0.04f}, {0.075f * a, 0.04f}, {0.06f * a, -0.46f}, {-0.06f * a, -0.46f}}),
            pen.linear({-0.08f * a, 0}, {0.08f * a, 0}, P::darker(cloth, 0.15f), cloth));
    if (!wideSleeves(look)) {
        for (int i = 0; i < 3; ++i) {
            // The slanting wraps end at -0.3, -0.345 and -0.39, above the boot.
            float y = -0.3f - 0.045f * static_cast<float>(i);
            pen.fill(pen.line({-0.058f * a, y + 0.02f}, {0.058f * a, y}, 0.012f),
                     P::inkDeep.withAlpha(0.35f));
        }
    }
    // Already shaded for the far side, so the lighter tones derived from it below stay in shade as
    // well.
    Color boot = shaded(look.boots, far);
    pen.ink(pen.poly({{-0.066f * a, -0.43f},
                      {0.062f * a, -0.43f},
                      {0.07f * a, -0.525f},
                      {0.165f * a, -0.55f},
                      {0.175f * a, -0.6f},
                      {-0.078f * a, -0.6f}}),
            pen.linear({0, -0.43f}, {0, -0.6f}, P::lighter(boot, 0.15f), boot));
    pen.fill(pen.line({-0.07f * a, -0.59f}, {0.165f * a, -0.59f}, 0.014f), P::lighter(boot, 0.35f));
}

}  // namespace scene
