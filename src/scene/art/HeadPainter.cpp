/*
 * Builds a fighter's head on one pen as layers from back to front: neck, back hair, face, front
 * hair, headgear. Later shapes cover earlier ones, so the order of the calls is the depth order.
 * The headgear kind steers more than the last step: it also decides whether hair is drawn, adds
 * pieces behind the head and can turn the face to bone. No state is kept between steps; they read
 * the same look and place their shapes by offsets from the head centre, with positive x towards
 * the side the face looks to and positive y up.
 */
#include "scene/art/HeadPainter.h"

#include "scene/art/FigureJoints.h"
#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Vec2;
using Headgear = FigureLook::Headgear;
using P = Palette;

namespace {

constexpr Vec2 kC = FigureJoints::kHeadCentre;

// Turns an offset from the head centre into pen coordinates, whose origin is the neck joint.
// Moving the head centre therefore carries hair, face and headgear along together.
Vec2 at(float x, float y) {
    return {kC.x + x, kC.y + y};
}

// Names the headgear that hides or lacks hair, so a kind added to the enum gets hair unless it is
// listed here. Both hair passes ask this, which keeps back and front hair in step.
bool showsHair(Headgear g) {
    return g != Headgear::Bald && g != Headgear::Hood && g != Headgear::Skull && g != Headgear::Helmet;
}

}  // namespace

void HeadPainter::paint(Pen& pen, const FigureLook& look) {
    // The neck goes first so that the head overlaps its top. It is placed straight from the neck
    // joint, without at(), and keeps the skin colour even under a skull face.
    pen.ink(pen.box({-0.05f, -0.05f}, {0.055f, 0.09f}, 0.02f), P::darker(look.skin, 0.15f));
    hairBack(pen, look);
    face(pen, look);
    hairFront(pen, look);
    headgear(pen, look);
}

void HeadPainter::hairBack(Pen& pen, const FigureLook& look) {
    if (look.headgear == Headgear::Veil)  // long hair down the back
        pen.ink(pen.poly({at(-0.12f, 0.12f), at(-0.26f, -0.05f), at(-0.27f, -0.24f), at(-0.12f, -0.27f),
                          at(-0.04f, -0.08f)}),
                pen.linear(at(0, 0.1f), at(0, -0.27f), look.hair, P::darker(look.hair, 0.3f)));
    if (look.headgear == Headgear::Topknot) {  // the ribbon streams behind the head
        pen.ink(pen.poly({at(-0.1f, 0.19f), at(-0.33f, 0.12f), at(-0.3f, 0.07f), at(-0.1f, 0.15f)}),
                look.hat);
        pen.ink(pen.poly({at(-0.11f, 0.17f), at(-0.27f, -0.02f), at(-0.22f, -0.04f), at(-0.08f, 0.14f)}),
                P::darker(look.hat, 0.15f));
    }
    if (!showsHair(look.headgear)) return;
    // Drawn after the long hair and the ribbon so that it covers their roots. Its centre sits
    // 0.035 behind the head's, which lets more hair show at the back than at the front.
    pen.ink(pen.ellipse(at(-0.035f, 0.015f), {0.175f, 0.185f}), look.hair);
}

// Works from the skin outwards: base, ear and cheek, then sockets, eyes, brows, mouth and beard. A
// skull swaps the skin colour for bone but still goes through the ear, cheek, eye and brow steps.
void HeadPainter::face(Pen& pen, const FigureLook& look) {
    const float r = FigureJoints::kHeadRadius;
    bool skull = look.headgear == Headgear::Skull;
    Color skin = skull ? Color::hex(0xE8E0C8) : look.skin;
    pen.ink(pen.ellipse(kC, {r * 0.93f, r}),
            pen.radial(at(0.07f, 0.08f), 0.26f, P::lighter(skin, 0.18f), P::darker(skin, 0.18f)));
    // Ear on the far side of the face from the eyes.
    pen.ink(pen.ellipse(at(-0.04f, -0.01f), {0.03f, 0.042f}), P::darker(skin, 0.08f));
    pen.fill(pen.ellipse(at(0.125f, -0.06f), {0.035f, 0.018f}), P::cinnabarBright.withAlpha(0.22f));

    if (skull) {  // a bone mask: dark sockets and a grin
        pen.fill(pen.ellipse(at(0.08f, 0.0f), {0.045f, 0.04f}), P::inkDeep);
        pen.fill(pen.ellipse(at(0.15f, 0.0f), {0.025f, 0.036f}), P::inkDeep);
        // Four upright teeth at x = 0.05, 0.08, 0.11 and 0.14. They stand in for the mouth line,
        // which is skipped for a skull further down.
        for (int i = 0; i < 4; ++i) {
            float x = 0.05f + 0.03f * static_cast<float>(i);
            pen.fill(pen.line(at(x, -0.09f), at(x, -0.13f), 0.012f), P::inkDeep);
        }
    }
    Color eye = look.eyes;
    // The glow must come before the eyes, or it would wash over them. For a skull both land inside
    // the dark sockets already painted.
    if (look.glowingEyes) {
        pen.glow(pen.circle(at(0.085f, 0.0f), 0.018f), 0.05f, eye.withAlpha(0.6f));
        pen.glow(pen.circle(at(0.148f, 0.0f), 0.013f), 0.04f, eye.withAlpha(0.6f));
    }
    // The eye at 0.148 is narrower than the one at 0.085 because the head is turned and that side
    // is foreshortened. The white glint goes on the nearer eye alone.
    pen.fill(pen.ellipse(at(0.085f, 0.0f), {0.021f, 0.03f}), eye);
    pen.fill(pen.ellipse(at(0.148f, 0.0f), {0.014f, 0.027f}), eye);
    pen.fill(pen.circle(at(0.092f, 0.012f), 0.008f), Color::white());
    // Fierce brows dip towards each other: the near one falls from 0.07 to 0.038, the far one
    // climbs from 0.04 to 0.062. Calm brows stay almost level.
    if (look.fierce) {
        pen.fill(pen.line(at(0.045f, 0.07f), at(0.118f, 0.038f), 0.026f), P::inkDeep);
        pen.fill(pen.line(at(0.135f, 0.04f), at(0.168f, 0.062f), 0.02f), P::inkDeep);
    } else {
        pen.fill(pen.line(at(0.05f, 0.058f), at(0.118f, 0.066f), 0.02f), P::inkDeep);
        pen.fill(pen.line(at(0.135f, 0.064f), at(0.165f, 0.058f), 0.016f), P::inkDeep);
    }
    if (!skull) pen.fill(pen.line(at(0.095f, -0.095f), at(0.135f, -0.09f), 0.013f), P::inkWash);
    // Comes after the mouth because beard and moustache together cover it. Both take the hair
    // colour, so a bald or hooded fighter's look still needs one if he has a beard.
    if (look.beard) {
        pen.ink(pen.poly({at(0.0f, -0.09f), at(0.17f, -0.09f), at(0.13f, -0.2f), at(0.07f, -0.3f),
                          at(0.03f, -0.2f)}),
                look.hair);
        pen.fill(pen.line(at(0.07f, -0.075f), at(0.17f, -0.1f), 0.026f), look.hair);
    }
}

void HeadPainter::hairFront(Pen& pen, const FigureLook& look) {
    if (!showsHair(look.headgear)) return;
    // The outline climbs over the top of the head from back to front, then returns along the
    // hairline. Above the eyes that hairline lies at 0.085 to 0.1, just over the brow strokes, so
    // lowering it would hide the expression.
    pen.ink(pen.poly({at(-0.18f, -0.03f), at(-0.16f, 0.1f), at(-0.08f, 0.172f), at(0.04f, 0.188f),
                      at(0.135f, 0.14f), at(0.172f, 0.055f), at(0.105f, 0.1f), at(0.02f, 0.085f),
                      at(-0.05f, 0.03f), at(-0.09f, -0.07f)}),
            pen.linear(at(0, 0.19f), at(0, -0.05f), P::lighter(look.hair, 0.12f), look.hair));
    pen.fill(pen.line(at(-0.09f, 0.13f), at(0.04f, 0.165f), 0.018f), Color::white().withAlpha(0.18f));
}

void HeadPainter::hood(Pen& pen, const FigureLook& look, bool skull) {
    Color cloth = look.hat;
    pen.ink(pen.poly({at(-0.23f, -0.2f), at(-0.24f, 0.06f), at(-0.15f, 0.21f), at(0.02f, 0.26f),
                      at(0.16f, 0.2f), at(0.215f, 0.06f), at(0.2f, -0.04f), at(0.15f, 0.09f),
                      at(0.03f, 0.12f), at(-0.05f, 0.05f), at(-0.08f, -0.2f)}),
            pen.linear(at(-0.2f, 0.2f), at(0.2f, -0.1f), P::lighter(cloth, 0.12f), P::darker(cloth, 0.3f)));
    // The hood's shade over the brow.
    pen.fill(pen.ellipse(at(0.1f, 0.07f), {0.1f, 0.05f}), P::inkDeep.withAlpha(skull ? 0.3f : 0.45f));
    pen.fill(pen.line(at(-0.02f, 0.24f), at(-0.2f, -0.12f), 0.015f), P::darker(cloth, 0.4f));
}

// Final layer, one case for each kind. What look.hat colours differs by case: the main cloth for
// some, only a band, plume or gauze for others, and nothing for the crown or the bald head.
void HeadPainter::headgear(Pen& pen, const FigureLook& look) {
    Color hat = look.hat;
    switch (look.headgear) {
        case Headgear::Topknot:
            pen.ink(pen.circle(at(-0.045f, 0.205f), 0.068f), look.hair);
            pen.ink(pen.box(at(-0.1f, 0.15f), at(0.01f, 0.185f), 0.012f), hat);
            pen.fill(pen.line(at(-0.13f, 0.24f), at(0.05f, 0.2f), 0.016f), P::goldRich);
            break;
        case Headgear::Bandana:
            pen.ink(pen.poly({at(-0.185f, 0.02f), at(0.17f, 0.07f), at(0.15f, 0.14f), at(0.05f, 0.195f),
                              at(-0.08f, 0.185f), at(-0.17f, 0.11f)}),
                    pen.linear(at(0, 0.2f), at(0, 0.0f), P::lighter(hat, 0.1f), P::darker(hat, 0.2f)));
            pen.ink(pen.circle(at(-0.19f, 0.06f), 0.04f), hat);
            pen.ink(pen.poly({at(-0.2f, 0.07f), at(-0.34f, 0.1f), at(-0.3f, 0.03f)}), hat);
            pen.ink(pen.poly({at(-0.2f, 0.05f), at(-0.31f, -0.06f), at(-0.25f, -0.08f)}), hat);
            break;
        case Headgear::StrawHat:
            pen.ink(pen.poly({at(-0.36f, 0.06f), at(0.38f, 0.085f), at(0.3f, 0.135f), at(-0.29f, 0.125f)}),
                    P::darker(hat, 0.15f));
            // The cone's base overlaps the brim, so it has to follow it. The three ribs then fan
            // out from near the tip at x = 0.02.
            pen.ink(
                pen.poly({at(-0.23f, 0.11f), at(0.25f, 0.125f), at(0.02f, 0.36f)}),
                pen.linear(at(-0.2f, 0.3f), at(0.2f, 0.1f), P::lighter(hat, 0.15f), P::darker(hat, 0.1f)));
            for (float x : {-0.12f, 0.0f, 0.13f})
                pen.fill(pen.line(at(0.02f, 0.34f), at(x, 0.125f), 0.01f), P::darker(hat, 0.35f));
            pen.fill(pen.line(at(0.05f, 0.1f), at(0.1f, -0.13f), 0.01f), P::inkWash);
            break;
        case Headgear::FurHat:
            // Here the cap takes the trim colour and the fur band takes the hat colour. The band
            // follows the cap to hide its lower edge, and the lighter tufts break up the band.
            pen.ink(pen.ellipse(at(0.0f, 0.2f), {0.14f, 0.13f}),
                    pen.linear(at(0, 0.33f), at(0, 0.1f), P::lighter(look.trim, 0.2f), look.trim));
            pen.ink(pen.ellipse(at(0.0f, 0.13f), {0.2f, 0.085f}), hat);
            for (float x : {-0.15f, -0.06f, 0.04f, 0.13f})
                pen.fill(pen.circle(at(x, 0.1f), 0.045f), P::lighter(hat, 0.25f));
            pen.ink(pen.circle(at(0.12f, 0.2f), 0.028f), P::ice);
            pen.fill(pen.circle(at(0.113f, 0.207f), 0.009f), Color::white());
            break;
        case Headgear::Hood:
            hood(pen, look, false);
            break;
        case Headgear::Skull:
            hood(pen, look, true);
            for (float side : {-1.0f, 1.0f}) {  // horns that curl out of the hood
                // The side sign mirrors the lean: the left horn starts at -0.12 and ends at -0.28,
                // the right one goes from 0.1 to 0.26.
                float x = side < 0 ? -0.12f : 0.1f;
                pen.ink(pen.poly({at(x - 0.04f, 0.2f), at(x + 0.04f, 0.21f), at(x + side * 0.16f, 0.4f)}),
                        pen.linear(at(x, 0.2f), at(x + side * 0.16f, 0.4f), Color::hex(0xE8E0C8),
                                   Color::hex(0x8D8170)));
            }
            break;
        case Headgear::Bald:
            pen.fill(pen.ellipse(at(-0.01f, 0.12f), {0.08f, 0.045f}), Color::white().withAlpha(0.35f));
            // Two rows of three dots: i % 3 picks the column and the integer division i / 3 the
            // row. Dot 4 is column 1, row 1, so it lands at (-0.02, 0.155).
            for (int i = 0; i < 6; ++i) {
                float x = -0.07f + 0.05f * static_cast<float>(i % 3);
                float y = 0.11f + 0.045f * static_cast<float>(i / 3);
                pen.fill(pen.circle(at(x, y), 0.011f), P::inkWash);
            }
            break;
        case Headgear::Crown:
            pen.ink(pen.poly({at(-0.14f, 0.12f), at(0.14f, 0.13f), at(0.17f, 0.3f), at(0.09f, 0.21f),
                              at(0.02f, 0.34f), at(-0.05f, 0.21f), at(-0.14f, 0.3f)}),
                    pen.linear(at(0, 0.34f), at(0, 0.12f), P::goldLightBright, P::goldDarkDeep));
            pen.ink(pen.circle(at(0.02f, 0.19f), 0.03f), P::cinnabarBright);
            pen.ink(pen.circle(at(-0.09f, 0.17f), 0.018f), P::jadeBright);
            pen.ink(pen.circle(at(0.11f, 0.175f), 0.018f), P::jadeBright);
            break;
        case Headgear::Veil:
            pen.ink(pen.circle(at(-0.03f, 0.22f), 0.075f), look.hair);
            pen.fill(pen.line(at(-0.14f, 0.28f), at(0.08f, 0.2f), 0.014f), P::goldRich);
            pen.ink(pen.circle(at(0.09f, 0.195f), 0.022f), P::ice);
            // A gauze veil over the lower face, hemmed in the sect's blue.
            pen.fill(pen.poly({at(0.04f, -0.035f), at(0.19f, -0.025f), at(0.17f, -0.15f), at(0.02f, -0.2f),
                               at(-0.06f, -0.07f)}),
                     hat.withAlpha(0.7f));
            pen.fill(pen.line(at(0.17f, -0.15f), at(0.02f, -0.2f), 0.018f), look.trim);
            pen.fill(pen.circle(at(0.1f, -0.19f), 0.014f), Color::white());
            break;
        case Headgear::Helmet:
            pen.ink(pen.poly({at(-0.19f, -0.05f), at(-0.2f, 0.1f), at(-0.1f, 0.22f), at(0.06f, 0.235f),
                              at(0.18f, 0.14f), at(0.19f, 0.06f), at(0.05f, 0.07f), at(-0.03f, -0.08f)}),
                    pen.linear(at(0, 0.23f), at(0, -0.05f), P::lighter(look.metal, 0.2f),
                               P::darker(look.metal, 0.35f)));
            pen.ink(pen.box(at(-0.19f, 0.06f), at(0.19f, 0.1f), 0.015f), hat);
            // The plume's tip, 0.42 above the head centre, is the highest point of any headgear
            // here. kBox has to leave room for it.
            pen.ink(pen.poly({at(-0.02f, 0.22f), at(0.03f, 0.24f), at(-0.16f, 0.42f), at(-0.3f, 0.33f)}),
                    hat);
            break;
    }
}

}  // namespace scene
