/*
 * Draws the battle HUD's sprites one after another through the book and returns their handles in a
 * HudArt. Each piece passes through panel, which sets up a canvas with its origin at the
 * bottom-left and a shared outline width before running the piece's own drawing code; fillBar
 * builds on it for the bars that differ only in their two colours. Within a piece, call order is
 * depth: a later call covers an earlier one, so shadows and backs come first. With y pointing up,
 * a gradient from the full height to 0 runs from top to bottom.
 */
#include "scene/art/HudArt.h"

#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Rect;
using engine::SpritePtr;
using engine::Vec2;
using P = Palette;

namespace {

constexpr float kCanvasPixel = 1.0f;  // UI art is drawn in canvas pixels

// A sprite of `w` x `h` canvas pixels with the origin at its bottom-left.
SpritePtr panel(ArtBook& book, const char* name, float w, float h, const std::function<void(Pen&)>& art) {
    // The callback holds `art` by reference, so it has to run before panel returns. The outline
    // width is set first, so a piece can still change it for itself.
    return book.paint(name, Rect{0, 0, w, h}, kCanvasPixel, [&](Pen& p) {
        p.inkWidth = 3.0f;
        art(p);
    });
}

SpritePtr fillBar(ArtBook& book, const char* name, Color light, Color dark) {
    return panel(book, name, 420, 28, [=](Pen& p) {
        p.fill(p.box({0, 0}, {420, 28}, 12), p.linear({0, 28}, {0, 0}, light, dark));
        p.fill(p.box({6, 16}, {414, 24}, 4), Color::white().withAlpha(0.3f));
        // The outline is 1 in from the sprite's edge, half the line's width of 2, and its corner
        // radius shrinks by the same 1, from 12 to 11.
        p.stroke(p.box({1, 1}, {419, 27}, 11), 2, P::darker(dark, 0.3f));
    });
}

}  // namespace

HudArt HudArt::paint(ArtBook& book) {
    HudArt a;
    a.barBack = panel(book, "hud_bar_back", 440, 44, [](Pen& p) {
        p.ink(p.box({2, 2}, {438, 42}, 20),
              p.linear({0, 42}, {0, 0}, Color::hex(0x3A2A22), Color::hex(0x140E0C)));
        p.stroke(p.box({4, 4}, {436, 40}, 18), 2, P::goldRich);
        // The groove measures 430 - 10 = 420 by 36 - 8 = 28, the size fillBar paints. Change one
        // and the other must follow.
        p.fill(p.box({10, 8}, {430, 36}, 14), Color::hex(0x0A0706));
    });
    a.barLife = fillBar(book, "hud_bar_life", Color::hex(0xFF6A50), Color::hex(0xA01E18));
    a.barExp = fillBar(book, "hud_bar_exp", Color::hex(0x8FF0C8), Color::hex(0x1D6E56));
    a.barBoss = fillBar(book, "hud_bar_boss", Color::hex(0xE0408A), Color::hex(0x5A1040));
    a.clockPanel = panel(book, "hud_clock", 240, 84, [](Pen& p) {
        p.shadow(p.box({18, 8}, {222, 76}, 8), {0, -3}, 4, P::castShadow);
        p.ink(p.box({18, 8}, {222, 76}, 8), p.linear({0, 76}, {0, 8}, P::paperBright, P::paperShadeBright));
        // The rollers cover x 3 to 21 and 219 to 237, overlapping the paper (18 to 222) by 3 at
        // each end, so no gap shows between them.
        for (float x : {12.0f, 228.0f})  // the scroll's rollers
            p.ink(p.box({x - 9, 2}, {x + 9, 82}, 8),
                  p.linear({x - 9, 0}, {x + 9, 0}, P::cinnabarBright, P::cinnabarDarkBright));
        p.stroke(p.box({28, 16}, {212, 68}, 4), 2, P::goldDarkDeep.withAlpha(0.6f));
    });
    a.pauseButton = panel(book, "hud_pause", 96, 96, [](Pen& p) {
        p.shadow(p.circle({48, 46}, 42), {0, -3}, 4, P::castShadow);
        p.ink(p.circle({48, 48}, 42), p.radial({40, 58}, 54, Color::hex(0xE0483A), P::cinnabarDarkBright));
        p.stroke(p.circle({48, 48}, 36), 3, P::goldRich);
        p.ink(p.box({33, 30}, {43, 66}, 3), P::paperBright);
        p.ink(p.box({53, 30}, {63, 66}, 3), P::paperBright);
    });
    a.bigWaveBanner = panel(book, "hud_big_wave", 480, 92, [](Pen& p) {
        Color back = P::cinnabarDarkBright;
        // The tails behind, then the band in front of them.
        p.ink(p.poly({{4, 14}, {70, 14}, {70, 70}, {4, 70}, {26, 42}}), back);
        // Mirrors the left tail about x = 240, so each x here is 480 minus its partner: 26 becomes
        // 454.
        p.ink(p.poly({{476, 14}, {410, 14}, {410, 70}, {476, 70}, {454, 42}}), back);
        p.shadow(p.box({46, 10}, {434, 82}, 6), {0, -4}, 5, P::castShadow);
        p.ink(p.box({46, 10}, {434, 82}, 6),
              p.linear({0, 82}, {0, 10}, Color::hex(0xE0483A), Color::hex(0x98261E)));
        p.fill(p.box({46, 70}, {434, 74}), P::goldRich);
        p.fill(p.box({46, 18}, {434, 22}), P::goldRich);
        for (float x : {80.0f, 400.0f}) {  // cloud scrolls at the ends
            p.stroke(p.circle({x, 46}, 12), 3, P::goldLightBright);
            // The smaller curl lies towards the middle on both sides: 80 + 14 = 94 and 400 - 14 =
            // 386.
            p.stroke(p.circle({x + (x < 240 ? 14 : -14), 40}, 7), 3, P::goldLightBright);
        }
    });
    a.hudPanel = panel(book, "hud_panel", 360, 104, [](Pen& p) {
        p.fill(p.box({2, 2}, {358, 102}, 16),
               p.linear({0, 102}, {0, 0}, Color::hex(0x1A1614, 0.75f), Color::hex(0x0A0808, 0.55f)));
        p.stroke(p.box({4, 4}, {356, 100}, 14), 2, P::goldRich.withAlpha(0.85f));
        for (Vec2 c : {Vec2{14, 14}, Vec2{346, 14}, Vec2{14, 90}, Vec2{346, 90}})
            p.fill(p.poly({c + Vec2{0, 7}, c + Vec2{7, 0}, c + Vec2{0, -7}, c + Vec2{-7, 0}}), P::goldRich);
    });
    a.numberGlow = panel(book, "hud_number_glow", 128, 128, [](Pen& p) {
        // The last stop reaches zero alpha at radius 64, the circle's own edge, so the light ends
        // without a visible rim.
        p.fill(p.circle({64, 64}, 64), p.radial({64, 64}, 64,
                                                {{0.0f, P::goldLightBright.withAlpha(0.85f)},
                                                 {0.45f, P::goldRich.withAlpha(0.45f)},
                                                 {1.0f, P::goldRich.withAlpha(0.0f)}}));
    });
    return a;
}

}  // namespace scene
