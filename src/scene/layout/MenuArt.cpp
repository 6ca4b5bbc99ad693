/*
 * Draws the menu's pictures from code instead of loading them, packing them all into one 2048 by
 * 2048 atlas. The constructor drives it: it hands the atlas a size, a name and a painting function
 * for each picture, and keeps the sprite that comes back in a public member. The painting
 * functions share no state; they take their measurements from the Painter they are given and their
 * colours from the palette or fixed values. Within each one, order matters, because later shapes
 * cover earlier ones: shadow first, then body, then rims and marks.
 */
#include "scene/layout/MenuArt.h"

#include <memory>

#include "engine/render/Painter.h"
#include "engine/render/TextureAtlas.h"
#include "scene/art/Palette.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Shape;
using engine::Vec2;

// Length of the four item lists filled together in the constructor, so an index from 0 to 9 is
// valid in each of them.
constexpr int kItems = 10;
constexpr int kElixirs = 5;

// The size as a float, so that halves and shares of it are not cut to whole pixels by integer
// division.
float w(const Painter& p) {
    return static_cast<float>(p.width());
}
float h(const Painter& p) {
    return static_cast<float>(p.height());
}

// Works from back to front: sky, moon, then three mountain ranges. Positions are shares of the
// picture's size and y grows downwards, so a peak is a subtraction from its base line.
void paintLandscape(Painter& p) {
    const float wide = w(p), high = h(p);
    p.fill(Shape::rect({0, 0, wide, high}),
           Paint::linear(
               {0, 0}, {0, high},
               {{0.0f, Color::hex(0x18212D)}, {0.55f, Color::hex(0x4A5A63)}, {1.0f, Color::hex(0xB7B2A0)}}));
    // At 480 by 270 the moon sits at about (355, 59) with a radius of 23, so its lower edge is
    // near y = 82. The far range's peak beside it reaches y = 89, which leaves the disc whole; a
    // higher peak there would cut into it.
    const Vec2 moon{wide * 0.74f, high * 0.22f};
    const float radius = high * 0.085f;
    // The glow goes down before the disc, so the disc keeps a clean edge.
    p.glow(Shape::circle(moon, radius), radius * 1.4f, Palette::moon.withAlpha(0.22f));
    p.fill(Shape::circle(moon, radius), Palette::moon);
    // Peak heights of each range, as shares of the height, far range first.
    const float peaks[3][9] = {{0.10f, 0.24f, 0.15f, 0.30f, 0.12f, 0.20f, 0.27f, 0.14f, 0.18f},
                               {0.16f, 0.08f, 0.22f, 0.12f, 0.26f, 0.10f, 0.18f, 0.24f, 0.09f},
                               {0.06f, 0.14f, 0.09f, 0.05f, 0.12f, 0.17f, 0.07f, 0.11f, 0.15f}};
    const Color ranges[] = {Color::hex(0x56656B), Color::hex(0x3A464C), Color::hex(0x20282D)};
    for (int layer = 0; layer < 3; ++layer) {
        // Base lines fall at 0.60, 0.74 and 0.88 of the height, so each nearer range stands lower
        // and leaves the one behind it showing above.
        const float base = high * (0.60f + 0.14f * static_cast<float>(layer));
        // The outline starts and ends in the bottom corners, which makes the ridge a closed shape
        // filled down to the lower edge. Nine peaks span eight gaps, hence the division by 8: at
        // 480 wide they stand 60 pixels apart.
        std::vector<Vec2> ridge = {{0, high}};
        for (int i = 0; i < 9; ++i)
            ridge.push_back({wide * static_cast<float>(i) / 8.0f, base - high * peaks[layer][i]});
        ridge.push_back({wide, high});
        p.fill(Shape::polygon(ridge), Paint::linear({0, base - high * 0.3f}, {0, high}, ranges[layer],
                                                    ranges[layer].withAlpha(0.85f)));
        // Mist fades out both ways from the range's base line. It is painted inside the loop so
        // that the next, nearer range covers part of it and the haze seems to hang between the
        // two.
        const float band = high * 0.06f;
        p.fill(Shape::rect({0, base - band, wide, band * 2}),
               Paint::linear({0, base - band}, {0, base + band},
                             {{0.0f, Palette::mist.withAlpha(0.0f)},
                              {0.5f, Palette::mist.withAlpha(0.18f)},
                              {1.0f, Palette::mist.withAlpha(0.0f)}}));
    }
}

// The body ends 18 pixels above the lower edge, which leaves room for the shadow that falls 8
// pixels down. The gold line runs 14 pixels inside the body on all four sides.
void paintPlaque(Painter& p) {
    const float wide = w(p), high = h(p);
    p.shadow(Shape::roundedRect({16, 16, wide - 32, high - 32}, 28), {0, 8}, 10, Palette::shadow);
    p.fill(Shape::roundedRect({12, 10, wide - 24, high - 28}, 28),
           Paint::linear({0, 0}, {0, high}, Palette::paper, Palette::paperDark));
    p.stroke(Shape::roundedRect({26, 24, wide - 52, high - 56}, 20), 4, Palette::goldDark);
}

// Corners and rods must stay within the 48-pixel nine-slice border, or stretching the panel would
// distort them. The inner line's corners end 22 + 10 = 32 pixels in, and the lower rod starts 22
// pixels from the edge.
void paintScroll(Painter& p) {
    const float wide = w(p), high = h(p);
    p.shadow(Shape::roundedRect({10, 12, wide - 20, high - 22}, 18), {0, 6}, 8, Palette::shadow);
    p.fill(Shape::roundedRect({8, 8, wide - 16, high - 18}, 18),
           Paint::radial({wide / 2, high / 2}, wide * 0.7f, Palette::paper, Palette::paperDark));
    p.stroke(Shape::roundedRect({22, 22, wide - 44, high - 46}, 10), 3, Palette::paperShade);
    // The rods come last because they hide the paper's top and bottom edges.
    p.fill(Shape::roundedRect({0, 0, wide, 16}, 8), Palette::wood);
    p.fill(Shape::roundedRect({0, high - 22, wide, 16}, 8), Palette::wood);
}

// One shape for all button colours. Its roundings end at most 28 pixels in, inside the 36-pixel
// nine-slice border, so a stretched button keeps round corners.
void paintButton(Painter& p, Color top, Color bottom) {
    const float wide = w(p), high = h(p);
    p.shadow(Shape::roundedRect({6, 8, wide - 12, high - 14}, 22), {0, 5}, 6, Palette::shadow);
    p.fill(Shape::roundedRect({4, 4, wide - 8, high - 12}, 22),
           Paint::linear({0, 0}, {0, high}, top, bottom));
    p.stroke(Shape::roundedRect({10, 10, wide - 20, high - 24}, 16), 3, Palette::gold);
}

// Needs a square picture, since the centre for both axes comes from the width.
void paintSpeaker(Painter& p, bool on) {
    const float wide = w(p), c = wide / 2;
    p.shadow(Shape::circle({c, c + 3}, c - 8), {0, 3}, 5, Palette::shadow);
    p.fill(Shape::circle({c, c}, c - 8),
           Paint::linear({0, 0}, {0, wide}, on ? Palette::jadeLight : Palette::mist,
                         on ? Palette::jadeDark : Palette::inkSoft));
    p.stroke(Shape::circle({c, c}, c - 12), 3, Palette::gold);
    p.fill(Shape::polygon({{c - 30, c - 12},
                           {c - 14, c - 12},
                           {c + 6, c - 30},
                           {c + 6, c + 30},
                           {c - 14, c + 12},
                           {c - 30, c + 12}}),
           Palette::paper);
    // The muted face gets a slash from lower left to upper right and returns early, so it has no
    // sound waves.
    if (!on) {
        p.fill(Shape::segment({c - 34, c + 34}, {c + 34, c - 34}, 8), Palette::cinnabar);
        return;
    }
    // Each wave is two straight strokes meeting in a point at the speaker's height. For r = 14 the
    // point lies 6 + 16.8 = 22.8 pixels right of the centre, for r = 26 it lies 37.2.
    for (float r : {14.0f, 26.0f}) {
        p.fill(Shape::segment({c + 6 + r * 0.8f, c - r}, {c + 6 + r * 1.2f, c}, 5), Palette::paper);
        p.fill(Shape::segment({c + 6 + r * 1.2f, c}, {c + 6 + r * 0.8f, c + r}, 5), Palette::paper);
    }
}

// Expects a square picture. The light sits up and left of the centre, and the square hole is
// centred: at 96 pixels it runs from about 34.6 to 61.4.
void paintCoin(Painter& p) {
    const float c = w(p) / 2;
    p.fill(Shape::circle({c, c}, c - 3),
           Paint::radial({c * 0.8f, c * 0.7f}, c, Palette::goldLight, Palette::goldDark));
    p.stroke(Shape::circle({c, c}, c - 8), 2, Palette::goldDark);
    p.fill(Shape::rect({c - c * 0.28f, c - c * 0.28f, c * 0.56f, c * 0.56f}), Palette::woodDark);
}

// Two bars make a T inside the rim; both start at 0.3 of the width, so their top edges line up.
void paintSeal(Painter& p) {
    const float wide = w(p);
    p.fill(Shape::roundedRect({4, 4, wide - 8, wide - 8}, 10), Palette::cinnabar);
    p.stroke(Shape::roundedRect({12, 12, wide - 24, wide - 24}, 6), 4, Palette::paper.withAlpha(0.85f));
    p.fill(Shape::rect({wide * 0.3f, wide * 0.3f, wide * 0.4f, wide * 0.08f}),
           Palette::paper.withAlpha(0.85f));
    p.fill(Shape::rect({wide * 0.46f, wide * 0.3f, wide * 0.08f, wide * 0.4f}),
           Palette::paper.withAlpha(0.85f));
}

// A round emblem of one colour; enough to tell items apart until their own pictures exist.
void paintEmblem(Painter& p, Color tint) {
    // Insets and rim are fixed pixels, not shares, so the 64-pixel emblem shows a relatively
    // thicker rim than the 128-pixel one.
    const float c = w(p) / 2;
    p.fill(Shape::circle({c, c}, c - 4), Paint::radial({c, c * 0.8f}, c, tint, Palette::ink));
    p.stroke(Shape::circle({c, c}, c - 6), 3, Palette::gold);
}

// Five colours repeat, so items 2 and 7 both come out gold. The index must not be negative,
// because the remainder would be negative too.
Color emblemTint(int i) {
    const Color tints[] = {Palette::cinnabar, Palette::jade, Palette::gold, Palette::steelDark,
                           Palette::wood};
    return tints[i % 5];
}

}  // namespace

MenuArt::MenuArt() {
    auto atlas = std::make_shared<engine::TextureAtlas>(2048, 2048, "menu_art");
    coverBackground = atlas->paint(480, 270, "cover_background", paintLandscape);
    coverTitle = atlas->paint(720, 270, "cover_title", paintPlaque);
    panelScroll = atlas->paint(256, 256, "panel_scroll", paintScroll);
    buttonRed = atlas->paint(200, 110, "button_red", [](Painter& p) {
        paintButton(p, Palette::cinnabarLight, Palette::cinnabarDark);
    });
    buttonJade = atlas->paint(200, 110, "button_jade",
                              [](Painter& p) { paintButton(p, Palette::jadeLight, Palette::jadeDark); });
    buttonGold = atlas->paint(200, 110, "button_gold",
                              [](Painter& p) { paintButton(p, Palette::gold, Palette::goldDark); });
    soundOn = atlas->paint(128, 128, "sound_on", [](Painter& p) { paintSpeaker(p, true); });
    soundOff = atlas->paint(128, 128, "sound_off", [](Painter& p) { paintSpeaker(p, false); });
    coin = atlas->paint(96, 96, "coin", paintCoin);
    // Plain white to the edges, without a shape of its own, so stretching it shows no border.
    white = atlas->paint(8, 8, "white", [](Painter& p) { p.clear(Color::white()); });
    seal = atlas->paint(128, 128, "seal", paintSeal);
    // One pass fills all four lists, so the same index has the same colour in each. The atlas
    // names repeat from item to item; the position in the list is what tells the sprites apart.
    for (int i = 0; i < kItems; ++i) {
        const Color tint = emblemTint(i);
        // The colour is captured by value, so the painter does not depend on the loop's local
        // variable.
        auto emblem = [tint](Painter& p) { paintEmblem(p, tint); };
        equipLarge.push_back(atlas->paint(128, 128, "equip", emblem));
        equipSmall.push_back(atlas->paint(64, 64, "equip_small", emblem));
        skillAtk.push_back(atlas->paint(64, 64, "skill_atk", emblem));
        skillBase.push_back(atlas->paint(64, 64, "skill_base", emblem));
    }
    for (int i = 0; i < kElixirs; ++i) {
        const Color tint = emblemTint(i);
        danyao.push_back(atlas->paint(64, 64, "danyao", [tint](Painter& p) { paintEmblem(p, tint); }));
    }
}

}  // namespace scene
