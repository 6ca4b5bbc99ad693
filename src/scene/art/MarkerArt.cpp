/*
 * Paints the warnings and hazards that lie on the ground and returns them in one MarkerArt. Each
 * sprite gets its own box in world units, its own scale and a lambda that draws it from back to
 * front. Mostly translucent paints are used, so overlapping shapes add up and the order and alpha
 * of the calls both shape the result. Strokes are centred on their outline, so half their width
 * has to fit in the box as well.
 */
#include "scene/art/MarkerArt.h"

#include <vector>

#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Vec2;
using P = Palette;

MarkerArt MarkerArt::paint(ArtBook& book) {
    MarkerArt m;
    m.jsHandMarker = book.paint("hand_marker", {-0.82f, -0.82f, 1.64f, 1.64f}, 70.0f, [](Pen& p) {
        Color red = P::cinnabarBright;
        p.fill(p.circle({0, 0}, 0.78f), p.radial({0, 0}, 0.78f, red.withAlpha(0.12f), red.withAlpha(0.4f)));
        // The stroke's outer edge is at 0.79, inside the box's 0.82, so the ring is not clipped.
        p.stroke(p.circle({0, 0}, 0.76f), 0.06f, red.withAlpha(0.95f));
        // Sixteen steps of 22.5 degrees close the circle; a dash takes 12 degrees of its step and
        // leaves a gap of 10.5. Changing the count means changing the step.
        for (int i = 0; i < 16; ++i) {  // a dashed inner ring
            Vec2 a = Vec2{0.6f, 0}.rotated(22.5f * static_cast<float>(i));
            Vec2 b = Vec2{0.6f, 0}.rotated(22.5f * static_cast<float>(i) + 12.0f);
            p.fill(p.line(a, b, 0.035f), red.withAlpha(0.8f));
        }
        // The palm that is coming, in outline.
        Color mark = Color::hex(0x7E1D18, 0.8f);
        p.fill(p.ellipse({0.0f, -0.1f}, {0.2f, 0.22f}), mark);
        // Each row is base x, tip y, tip x, in that order: the first finger runs from (-0.15, 0)
        // to (-0.2, 0.18). The bases at y = 0 lie inside the palm's ellipse, so the fingers join
        // it.
        const float fingers[][3] = {
            {-0.15f, 0.18f, -0.2f}, {-0.05f, 0.33f, -0.06f}, {0.06f, 0.35f, 0.07f}, {0.15f, 0.26f, 0.19f}};
        for (const auto& f : fingers)
            p.fill(p.line({f[0], 0.0f}, {f[2], f[1]}, 0.085f), mark);
        p.fill(p.line({0.16f, -0.18f}, {0.32f, -0.02f}, 0.085f), mark);
    });
    m.heroMark = book.paint("hero_mark", {-0.68f, -0.34f, 1.36f, 0.68f}, 80.0f, [](Pen& p) {
        // An ink rim under a hot magenta ring, and a faint fill: it reads on snow, stone and grass alike.
        const Vec2 radii{0.6f, 0.27f};
        p.fill(p.ellipse({0, 0}, radii), P::heroMark.withAlpha(0.16f));
        // The ink has to come before the magenta: the narrower stroke covers its middle and leaves
        // 0.025 of ink showing on either side.
        p.stroke(p.ellipse({0, 0}, radii), 0.11f, P::ink.withAlpha(0.75f));
        p.stroke(p.ellipse({0, 0}, radii), 0.06f, P::heroMark);
    });
    m.toward = book.paint("toward", {-0.36f, 0.0f, 0.72f, 3.05f}, 50.0f, [](Pen& p) {
        Color red = P::cinnabarBright;
        p.fill(p.poly({{-0.16f, 0.25f}, {0.16f, 0.25f}, {0.2f, 2.45f}, {-0.2f, 2.45f}}),
               p.linear({0, 0.2f}, {0, 2.45f}, red.withAlpha(0.1f), red.withAlpha(0.55f)));
        // The head's base at 2.35 is below the shaft's end at 2.45, so the two overlap without a
        // gap.
        std::vector<Vec2> head{{-0.34f, 2.35f}, {0.34f, 2.35f}, {0.0f, 3.0f}};
        p.glow(p.poly(head), 0.05f, red.withAlpha(0.5f));
        p.ink(p.poly(head), p.linear({0, 2.35f}, {0, 3.0f}, red, P::lighter(red, 0.35f)));
        for (int i = 0; i < 4; ++i) {  // chevrons that lead the eye to the tip
            // The chevrons start at 0.7, 1.15, 1.6 and 2.05 and grow from alpha 0.35 to 0.8. The
            // last one ends at 2.27, just short of the head; a fifth would run into it.
            float y = 0.7f + 0.45f * static_cast<float>(i);
            float a = 0.35f + 0.15f * static_cast<float>(i);
            p.fill(p.poly({{-0.15f, y},
                           {0.0f, y + 0.14f},
                           {0.15f, y},
                           {0.15f, y + 0.08f},
                           {0.0f, y + 0.22f},
                           {-0.15f, y + 0.08f}}),
                   Color::hex(0xFFE2C8, a));
        }
    });
    m.poisonArea = book.paint("poison_area", {-1.55f, -1.55f, 3.1f, 3.1f}, 40.0f, [](Pen& p) {
        // The last stop is fully clear, so the pool has no hard edge. The stop at 0.92 falls at
        // radius 1.38, where the next stroke draws its ring.
        p.fill(p.circle({0, 0}, 1.5f), p.radial({0, 0}, 1.5f,
                                                {{0.0f, P::poison.withAlpha(0.45f)},
                                                 {0.75f, P::poisonDark.withAlpha(0.5f)},
                                                 {0.92f, P::violet.withAlpha(0.55f)},
                                                 {1.0f, P::violetDark.withAlpha(0.0f)}}));
        p.stroke(p.circle({0, 0}, 1.38f), 0.05f, P::poison.withAlpha(0.7f));
        const Vec2 bubbles[] = {{-0.6f, 0.3f},  {0.4f, 0.55f},  {0.7f, -0.4f}, {-0.2f, -0.7f},
                                {0.05f, 0.05f}, {-0.9f, -0.3f}, {0.95f, 0.25f}};
        // The count must match the array above. The remainder cycles the radii through 0.09, 0.13
        // and 0.17.
        for (int i = 0; i < 7; ++i) {
            float r = 0.09f + 0.04f * static_cast<float>(i % 3);
            p.stroke(p.circle(bubbles[i], r), 0.03f, P::poison.withAlpha(0.85f));
            p.fill(p.circle(bubbles[i] + Vec2{-r * 0.35f, r * 0.35f}, r * 0.25f),
                   Color::white().withAlpha(0.5f));
        }
    });
    m.poisonCloud = book.paint("poison_cloud", {-0.58f, -0.45f, 1.16f, 0.9f}, 60.0f, [](Pen& p) {
        const Vec2 puffs[] = {
            {-0.3f, -0.1f}, {0.28f, -0.12f}, {0.0f, 0.12f}, {-0.12f, -0.2f}, {0.15f, 0.05f}};
        // Each puff fades to nothing at its own rim, so no outlines show where they overlap, while
        // the overlaps grow denser: two layers of 0.75 give about 0.94.
        for (int i = 0; i < 5; ++i) {
            float r = 0.24f + 0.04f * static_cast<float>(i % 2);
            p.fill(p.circle(puffs[i], r), p.radial(puffs[i], r,
                                                   {{0.0f, P::poison.withAlpha(0.75f)},
                                                    {0.6f, P::poison.withAlpha(0.5f)},
                                                    {1.0f, P::poisonDark.withAlpha(0.0f)}}));
        }
        p.fill(p.circle({-0.1f, 0.02f}, 0.05f), Color::hex(0xE8FFC8, 0.5f));
        p.fill(p.circle({0.18f, -0.12f}, 0.035f), Color::hex(0xE8FFC8, 0.5f));
    });
    return m;
}

}  // namespace scene
