/*
 * Paints the sprites of the battle drops and returns them in one ItemArt. ItemArt::paint gives the
 * book a name, a box in world units round the pivot, a scale and a lambda that draws with the Pen;
 * the helpers above it draw parts that are used more than once. Y points up, so shadows sit at
 * negative y and highlights at positive y. Later calls cover earlier ones, so a lambda works from
 * back to front and the order of its calls matters. The lambdas capture nothing, so no drop
 * depends on what another has painted.
 */
#include "scene/art/ItemArt.h"

#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Vec2;
using P = Palette;

namespace {

// Shared by all the drops, so that a length looks the same on each: a box 0.4 wide comes to 44
// pixels.
constexpr float kItemPixelsPerUnit = 110.0f;

// `width` is half the shadow's breadth: 0.1 gives an ellipse 0.2 across and 0.06 high. It has to
// be called before the drop's body, which would otherwise lie under it.
void groundShadow(Pen& p, float width, float y) {
    p.fill(p.ellipse({0, y}, {width, width * 0.3f}), P::castShadow.withAlpha(0.3f));
}

void coin(Pen& p, Vec2 c, float r) {
    // The gradient's centre is moved up and left by 0.3 r each way, so the far edge of the coin is
    // about 1.42 r from it; the radius of 1.4 r therefore spreads the shading over the whole face.
    p.ink(p.circle(c, r),
          p.radial(c + Vec2{-r * 0.3f, r * 0.3f}, r * 1.4f, P::goldLightBright, P::goldDarkDeep));
    p.stroke(p.circle(c, r * 0.78f), 0.012f, P::goldDarkDeep);
    // Half the side of the hole, which is brown paint and not a cut-out. At r = 0.13 it is 0.036,
    // so the corners lie 0.051 from the centre, well inside the rim line at 0.101.
    float h = r * 0.28f;
    p.fill(p.box(c - Vec2{h, h}, c + Vec2{h, h}), Color::hex(0x5A3A10));
}

void jadeOrb(Pen& p, Vec2 c, float r) {
    // The halo ends 1.6 r from the centre, and a sprite's box must leave room for it: the small
    // orb's ends at 0.16, or 0.18 above the pivot, in a box that reaches 0.2.
    p.glow(p.circle(c, r), r * 0.6f, P::jadeBright.withAlpha(0.45f));
    p.ink(p.circle(c, r),
          p.radial(c + Vec2{-r * 0.35f, r * 0.4f}, r * 1.5f, P::jadeLightBright, P::jadeDarkBright));
    p.fill(p.ellipse(c + Vec2{-r * 0.35f, r * 0.42f}, {r * 0.3f, r * 0.18f}),
           Color::white().withAlpha(0.75f));
    // An ink rim: the pearl stays a pearl on snow and pale stone, where its jade alone washes out.
    p.stroke(p.circle(c, r), r * 0.16f, P::ink.withAlpha(0.85f));
}

// A four-pointed twinkle of half-height `r` at `c`.
void twinkle(Pen& p, Vec2 c, float r, Color color) {
    // The inner corners sit at (w, w). At 0.5 r they would fall on the straight line between two
    // points and the star would become a diamond; a smaller factor pinches the sides.
    const float w = r * 0.3f;
    p.fill(p.poly({c + Vec2{0, r}, c + Vec2{w, w}, c + Vec2{r, 0}, c + Vec2{w, -w}, c + Vec2{0, -r},
                   c + Vec2{-w, -w}, c + Vec2{-r, 0}, c + Vec2{-w, w}}),
           color);
}

}  // namespace

ItemArt ItemArt::paint(ArtBook& book) {
    ItemArt a;
    a.exp1 = book.paint("item_exp1", {-0.2f, -0.2f, 0.4f, 0.4f}, kItemPixelsPerUnit, [](Pen& p) {
        groundShadow(p, 0.1f, -0.12f);
        jadeOrb(p, {0, 0.02f}, 0.1f);
    });
    a.exp10 = book.paint("item_exp10", {-0.3f, -0.3f, 0.6f, 0.6f}, kItemPixelsPerUnit, [](Pen& p) {
        groundShadow(p, 0.18f, -0.22f);
        // This second halo lies under the one that jadeOrb adds round the same circle, which makes
        // the large orb's glow denser.
        p.glow(p.circle({0, 0.03f}, 0.17f), 0.1f, P::jadeLightBright.withAlpha(0.5f));
        jadeOrb(p, {0, 0.03f}, 0.17f);
        // A twinkle on the big one, so it is told from the small at a glance.
        p.fill(p.poly({{0.1f, 0.24f},
                       {0.12f, 0.17f},
                       {0.19f, 0.15f},
                       {0.12f, 0.13f},
                       {0.1f, 0.06f},
                       {0.08f, 0.13f},
                       {0.01f, 0.15f},
                       {0.08f, 0.17f}}),
               Color::white());
    });
    a.money1 = book.paint("item_money1", {-0.2f, -0.2f, 0.4f, 0.4f}, kItemPixelsPerUnit, [](Pen& p) {
        groundShadow(p, 0.12f, -0.14f);
        coin(p, {0, 0.02f}, 0.13f);
    });
    a.money10 = book.paint("item_money10", {-0.32f, -0.26f, 0.64f, 0.52f}, kItemPixelsPerUnit, [](Pen& p) {
        groundShadow(p, 0.28f, -0.17f);
        // The coins go first so that the ingot overlaps their inner halves and seems to rest on
        // them.
        coin(p, {-0.16f, -0.08f}, 0.1f);
        coin(p, {0.17f, -0.09f}, 0.1f);
        // A boat-shaped gold ingot: a raised middle between two upturned wings.
        p.ink(p.poly({{-0.26f, 0.06f},
                      {-0.16f, -0.1f},
                      {0.16f, -0.1f},
                      {0.26f, 0.06f},
                      {0.12f, 0.02f},
                      {-0.12f, 0.02f}}),
              p.linear({0, 0.06f}, {0, -0.1f}, P::goldLightBright, P::goldDarkDeep));
        // The mound spans y from -0.02 to 0.14, so it covers most of the body's flat top edge at
        // 0.02 and the two read as one piece.
        p.ink(p.ellipse({0.0f, 0.06f}, {0.1f, 0.08f}),
              p.radial({-0.03f, 0.1f}, 0.12f, P::goldLightBright, P::goldRich));
        p.fill(p.ellipse({-0.03f, 0.09f}, {0.03f, 0.02f}), Color::white().withAlpha(0.7f));
    });
    a.magnet = book.paint("item_magnet", {-0.26f, -0.26f, 0.52f, 0.52f}, kItemPixelsPerUnit, [](Pen& p) {
        groundShadow(p, 0.2f, -0.2f);
        p.glow(p.ring({0, 0.02f}, 0.08f, 0.19f), 0.05f, P::goldRich.withAlpha(0.35f));
        // One outline that runs down the inside of the horseshoe and back round the outside; the
        // corners must keep this order or the edges would cross.
        p.ink(p.poly({{-0.19f, 0.2f},
                      {-0.09f, 0.2f},
                      {-0.09f, 0.02f},
                      {-0.05f, -0.05f},
                      {0.05f, -0.05f},
                      {0.09f, 0.02f},
                      {0.09f, 0.2f},
                      {0.19f, 0.2f},
                      {0.19f, 0.0f},
                      {0.1f, -0.14f},
                      {-0.1f, -0.14f},
                      {-0.19f, 0.0f}}),
              p.linear({0, 0.2f}, {0, -0.15f}, Color::hex(0xE0483A), P::cinnabarDarkBright));
        // The steel tips repeat the arms' x range, 0.09 to 0.19 on either side, so a change to the
        // arms has to be made here too.
        p.ink(p.box({-0.19f, 0.12f}, {-0.09f, 0.2f}), P::steelBright);
        p.ink(p.box({0.09f, 0.12f}, {0.19f, 0.2f}), P::steelBright);
    });
    a.bomb = book.paint("item_bomb", {-0.26f, -0.26f, 0.52f, 0.56f}, kItemPixelsPerUnit, [](Pen& p) {
        groundShadow(p, 0.18f, -0.2f);
        p.ink(p.circle({0, -0.02f}, 0.17f),
              p.radial({-0.06f, 0.05f}, 0.26f, Color::hex(0x4A4650), Color::hex(0x121016)));
        p.ink(p.box({-0.09f, -0.1f}, {0.09f, 0.06f}, 0.02f), P::cinnabarBright);
        p.fill(p.circle({0, -0.02f}, 0.045f), P::goldLightBright);
        // The neck starts at 0.14, just below the body's top at 0.15, so no gap shows between
        // them.
        p.ink(p.box({-0.04f, 0.14f}, {0.04f, 0.19f}, 0.01f), Color::hex(0x6A6470));
        p.ink(p.line({0.0f, 0.19f}, {0.07f, 0.25f}, 0.02f), Color::hex(0x8A6A3A));
        p.glow(p.circle({0.08f, 0.26f}, 0.02f), 0.04f, P::fire.withAlpha(0.8f));
    });
    a.book = book.paint("item_book", {-0.26f, -0.3f, 0.52f, 0.6f}, kItemPixelsPerUnit, [](Pen& p) {
        groundShadow(p, 0.22f, -0.23f);
        p.glow(p.box({-0.17f, -0.22f}, {0.17f, 0.22f}), 0.05f, P::goldRich.withAlpha(0.45f));
        // The pages are offset from the cover painted next, which leaves a strip 0.03 wide visible
        // on the right and 0.01 at the bottom.
        p.ink(p.box({-0.15f, -0.21f}, {0.18f, 0.2f}, 0.015f), P::paperShadeBright);
        p.ink(p.box({-0.18f, -0.2f}, {0.15f, 0.22f}, 0.015f),
              p.linear({-0.18f, 0.2f}, {0.15f, -0.2f}, Color::hex(0x3A6EA8), Color::hex(0x1E3A62)));
        p.ink(p.box({0.02f, -0.12f}, {0.1f, 0.16f}), P::paperBright);
        for (float y : {0.1f, 0.04f, -0.02f, -0.08f})
            p.fill(p.line({0.045f, y}, {0.075f, y}, 0.014f), P::inkDeep);
        for (float y : {0.15f, 0.05f, -0.05f, -0.15f})  // the binding thread
            p.fill(p.line({-0.18f, y}, {-0.13f, y}, 0.012f), P::paperBright);
        p.ink(p.box({-0.1f, -0.17f}, {-0.04f, -0.11f}), P::cinnabarBright);
    });
    a.merged = book.paint("item_merged", {-0.34f, -0.34f, 0.68f, 0.68f}, kItemPixelsPerUnit, [](Pen& p) {
        const Vec2 c{0, 0.02f};
        // No ground shadow here, as the halo goes round another drop. Drawn at the same pivot and
        // scale, the large orb reaches 0.194 from `c` with its rim, and the gold line begins at
        // 0.198, so they do not touch.
        p.glow(p.ring(c, 0.19f, 0.22f), 0.08f, P::goldLightBright.withAlpha(0.6f));
        p.stroke(p.circle(c, 0.205f), 0.014f, P::goldLightBright.withAlpha(0.85f));
        twinkle(p, c + Vec2{0.16f, 0.17f}, 0.07f, Color::white());
        twinkle(p, c + Vec2{-0.19f, -0.12f}, 0.045f, P::goldLightBright);
    });
    return a;
}

}  // namespace scene
