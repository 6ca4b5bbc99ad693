/*
 * Paints the sprites of the battle's shots and effects through the art book and returns them
 * together in one struct. Each picture is a recipe run on a pen, given with a name and a rectangle
 * in the pen's units around the pivot at (0, 0). Within a recipe the order of calls is the order
 * of layers: glows go down first, then bodies, then highlights. The swords, crescents and flame
 * face +x, while the darts and the boss's shard have their long tip towards +y, so whatever turns
 * them has to know which is which. Only the bomb's mark takes its size from the combat code.
 */
#include "scene/art/ProjectileArt.h"

#include "combat/EfxDanBomb.h"

#include <vector>

#include "scene/art/Palette.h"
#include "scene/art/WeaponPainter.h"

namespace scene {

using engine::Color;
using engine::Paint;
using engine::SpritePtr;
using engine::Vec2;
using P = Palette;

namespace {

// Angles are in degrees, and both ends are included, so `steps` gives steps + 1 points. A `from`
// above `to` walks the arc backwards, which crescent() uses.
std::vector<Vec2> arc(Vec2 centre, float radius, float from, float to, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i)
        out.push_back(centre + Vec2{radius, 0}.rotated(from + (to - from) * static_cast<float>(i) / steps));
    return out;
}

// A crescent whose horns point back along -x, bulging forward.
std::vector<Vec2> crescent(float radius, float thickness, float spread) {
    // The outer arc runs from the lower horn to the upper one and the inner arc runs back, so the
    // joined list is one closed outline that does not cross itself. With radius 0.16 and thickness
    // 0.07 the front lies at x = 0.16 and the inner edge at -0.07 + 0.1472 = 0.077, so the middle
    // is about 0.083 thick, more than `thickness` itself, because the inner radius is smaller too.
    std::vector<Vec2> out = arc({0, 0}, radius, -spread, spread, 8);
    std::vector<Vec2> inner = arc({-thickness, 0}, radius * 0.92f, spread * 0.95f, -spread * 0.95f, 6);
    out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

// The shape shared by the enemy bullets; only the name and colour differ. The drop's tip is at y =
// 0.2 and its blunt end at -0.1, with the pivot inside the body.
SpritePtr dart(ArtBook& book, const char* name, Color colour) {
    return book.paint(name, {-0.16f, -0.22f, 0.32f, 0.46f}, 100.0f, [colour](Pen& p) {
        std::vector<Vec2> drop{{0.0f, 0.2f},  {0.07f, 0.02f},    {0.065f, -0.06f},
                               {0.0f, -0.1f}, {-0.065f, -0.06f}, {-0.07f, 0.02f}};
        p.glow(p.poly(drop), 0.07f, colour.withAlpha(0.55f));
        p.ink(p.poly(drop),
              p.linear({0, 0.2f}, {0, -0.1f}, P::lighter(colour, 0.3f), P::darker(colour, 0.2f)));
        p.fill(p.ellipse({0.0f, -0.01f}, {0.03f, 0.05f}), Color::white().withAlpha(0.85f));
    });
}

}  // namespace

ProjectileArt ProjectileArt::paint(ArtBook& book) {
    ProjectileArt a;
    a.swordFly = book.paint("sword_fly", {-0.44f, -0.12f, 0.88f, 0.24f}, 110.0f, [](Pen& p) {
        // The glow fades to nothing at the tail and is strongest at the point, so it reads as a
        // trail.
        p.glow(p.poly({{-0.36f, 0.0f}, {0.1f, -0.045f}, {0.36f, 0.0f}, {0.1f, 0.045f}}), 0.05f,
               p.linear({-0.4f, 0}, {0.36f, 0}, P::jadeBright.withAlpha(0.0f),
                        P::jadeLightBright.withAlpha(0.8f)));
        // Only the sword's origin moves back; the sprite's pivot stays at the middle of the
        // picture.
        Pen grip = p.moved({-0.22f, 0.0f});
        WeaponPainter::sword(grip, 0.6f, P::steelBright, P::goldRich, false);
    });
    a.swordBolt = book.paint("sword_bolt", {-0.26f, -0.2f, 0.44f, 0.4f}, 110.0f, [](Pen& p) {
        std::vector<Vec2> shape = crescent(0.16f, 0.07f, 70.0f);
        p.glow(p.poly(shape), 0.05f, Color::hex(0x7FE0FF, 0.6f));
        p.fill(p.poly(shape), p.linear({0.16f, 0}, {-0.1f, 0}, Color::white(), Color::hex(0x7FE0FF)));
        p.fill(p.poly({{-0.24f, 0.0f}, {0.0f, -0.03f}, {0.0f, 0.03f}}), Color::hex(0x7FE0FF, 0.5f));
    });
    a.bombFall = book.paint("bomb_fall", {-0.28f, -0.26f, 0.56f, 0.58f}, 100.0f, [](Pen& p) {
        // The body's radius and glow make 0.17 + 0.09 = 0.26, the picture's lower edge; the extra
        // height above is for the fuse and its spark.
        p.glow(p.circle({0, 0}, 0.17f), 0.09f, P::fire.withAlpha(0.55f));  // it shows on dark ground
        p.ink(p.circle({0, 0}, 0.17f),
              p.radial({-0.05f, 0.06f}, 0.24f, Color::hex(0x7A2A22), Color::hex(0x1E0E0C)));
        p.fill(p.ellipse({-0.06f, 0.07f}, {0.05f, 0.03f}), Color::white().withAlpha(0.35f));
        p.ink(p.box({-0.17f, -0.03f}, {0.17f, 0.03f}, 0.02f), P::goldRich);
        p.ink(p.line({0.02f, 0.16f}, {0.07f, 0.23f}, 0.025f), Color::hex(0x8A6A3A));
        p.glow(p.circle({0.08f, 0.24f}, 0.02f), 0.05f, P::fire.withAlpha(0.8f));
        p.fill(p.circle({0.08f, 0.24f}, 0.015f), P::fireCore);
    });
    // The mark's picture is as wide as the blast of the bomb that falls on it hurts (both scale alike).
    const float half = EfxDanBomb::reachFor(1.0f);
    // The recipe is laid out for a half width of 0.62 and its radii are multiplied by k. A half
    // width of 1.24 gives k = 2 and a rim from 1.06 to 1.16, inside the picture. Line widths and
    // the centre dot are not multiplied.
    const float k = half / 0.62f;  // the rim below keeps its look at any size
    a.bombMark = book.paint("bomb_mark", {-half, -half, 2.0f * half, 2.0f * half}, 60.0f, [k](Pen& p) {
        // Gold and fire, the hero's colours: the cinnabar rings on the ground are the foes' warnings.
        p.fill(p.circle({0, 0}, 0.58f * k),
               p.radial({0, 0}, 0.58f * k, P::fire.withAlpha(0.05f), P::fire.withAlpha(0.3f)));
        p.glow(p.ring({0, 0}, 0.53f * k, 0.58f * k), 0.04f, P::goldRich.withAlpha(0.5f));
        p.stroke(p.circle({0, 0}, 0.555f * k), 0.045f, P::goldLightBright);
        for (int i = 0; i < 4; ++i) {  // the sights of a target, leaving the centre clear
            // The four lines lie on the diagonals and stop at 0.46, short of the rim's inner edge
            // at 0.53 (both times k).
            Vec2 d = Vec2{1, 0}.rotated(45.0f + 90.0f * static_cast<float>(i));
            p.fill(p.line(d * 0.2f * k, d * 0.46f * k, 0.05f), P::goldRich);
        }
        p.fill(p.circle({0, 0}, 0.07f), P::fireCore);
    });
    const Color darts[] = {P::cinnabarBright, P::violet, Color::hex(0x6FC3FF), P::poison,
                           Color::hex(0xFFB23A)};
    // Names and colours are paired by position, and that position becomes the index in
    // enemyBullets. A new bullet needs an entry in both arrays and a higher loop bound.
    const char* names[] = {"shot_red", "shot_violet", "shot_ice", "shot_poison", "shot_amber"};
    for (int i = 0; i < 5; ++i)
        a.enemyBullets.push_back(dart(book, names[i], darts[i]));
    a.bossShot = book.paint("boss_shot", {-0.2f, -0.2f, 0.4f, 0.4f}, 100.0f, [](Pen& p) {
        // Tips and inner corners alternate, making a four-pointed star whose upper point is the
        // longest.
        std::vector<Vec2> shard{{0.0f, 0.17f},  {0.05f, 0.04f},   {0.13f, 0.0f},  {0.05f, -0.05f},
                                {0.0f, -0.12f}, {-0.05f, -0.05f}, {-0.13f, 0.0f}, {-0.05f, 0.04f}};
        p.glow(p.poly(shard), 0.06f, Color::hex(0xD0308A, 0.6f));
        p.ink(p.poly(shard), p.radial({0, 0.02f}, 0.17f, Color::hex(0xFFD0F0), Color::hex(0x9A1E5E)));
    });
    a.flame = book.paint("flame", {0.0f, -0.3f, 1.7f, 0.6f}, 60.0f, [](Pen& p) {
        // `width` is the half width at the thickest place, 0.6 of the way along. The points at x =
        // 0.25 do not scale with `length`, so a tongue must be longer than about 0.42 or its
        // outline folds back. The lower side is slightly thinner than the upper.
        auto tongue = [&](float length, float width, Color base, Color tip) {
            std::vector<Vec2> shape{{0.05f, 0.0f},
                                    {0.25f, width * 0.9f},
                                    {0.6f * length, width},
                                    {0.85f * length, width * 0.55f},
                                    {length, 0.0f},
                                    {0.85f * length, -width * 0.5f},
                                    {0.6f * length, -width * 0.95f},
                                    {0.25f, -width * 0.85f}};
            p.fill(p.poly(shape), p.linear({0, 0}, {length, 0}, base, tip));
        };
        p.glow(p.ellipse({0.8f, 0.0f}, {0.7f, 0.12f}), 0.14f, P::fire.withAlpha(0.35f));
        // Each tongue is shorter, narrower and paler than the one before, so the hot core must be
        // painted last. The tips fade to zero alpha, and the longest ends at 1.6 in a picture that
        // reaches 1.7.
        tongue(1.6f, 0.22f, Color::hex(0xC0352B, 0.85f), Color::hex(0xFF8A2A, 0.0f));
        tongue(1.35f, 0.15f, Color::hex(0xFF8A2A, 0.95f), Color::hex(0xFFD060, 0.0f));
        tongue(1.0f, 0.08f, Color::hex(0xFFF4C0), Color::hex(0xFFE9A0, 0.0f));
    });
    a.ringBlade = book.paint("ring_blade", {-0.3f, -0.26f, 0.56f, 0.52f}, 100.0f, [](Pen& p) {
        std::vector<Vec2> shape = crescent(0.22f, 0.09f, 65.0f);
        p.glow(p.poly(shape), 0.05f, P::goldRich.withAlpha(0.5f));
        p.ink(p.poly(shape), p.linear({0.22f, 0}, {-0.1f, 0}, P::goldLightBright, P::goldDarkDeep));
    });
    a.auraRing = book.paint("aura_ring", {-1.05f, -1.05f, 2.1f, 2.1f}, 56.0f, [](Pen& p) {
        // The disc's radius is exactly one unit; the 0.05 beyond it on each side leaves room for
        // the rim's glow.
        p.fill(p.circle({0, 0}, 1.0f), p.radial({0, 0}, 1.0f,
                                                {{0.0f, P::ice.withAlpha(0.0f)},
                                                 {0.6f, P::ice.withAlpha(0.12f)},
                                                 {1.0f, P::ice.withAlpha(0.5f)}}));
        p.glow(p.ring({0, 0}, 0.94f, 0.99f), 0.04f, P::ice.withAlpha(0.6f));
        p.stroke(p.circle({0, 0}, 0.965f), 0.04f, Color::white().withAlpha(0.9f));
        p.stroke(p.circle({0, 0}, 0.8f), 0.015f, P::iceDark.withAlpha(0.6f));
        for (int i = 0; i < 6; ++i) {  // snow crystals frozen into the rim
            // Centres sit at 30, 90, 150 degrees and so on, 0.88 from the middle. Arms of 0.09
            // reach out to about 0.96, so the crystals stay within the disc.
            Vec2 c = Vec2{0.88f, 0}.rotated(60.0f * static_cast<float>(i) + 30.0f);
            for (int arm = 0; arm < 6; ++arm) {
                Vec2 d = Vec2{1, 0}.rotated(60.0f * static_cast<float>(arm));
                p.fill(p.line(c, c + d * 0.09f, 0.016f), Color::white());
                // Two short barbs branch off each arm a little past its middle, turned 40 degrees
                // to either side.
                p.fill(p.line(c + d * 0.05f, c + d * 0.05f + d.rotated(40.0f) * 0.03f, 0.012f),
                       Color::white());
                p.fill(p.line(c + d * 0.05f, c + d * 0.05f + d.rotated(-40.0f) * 0.03f, 0.012f),
                       Color::white());
            }
        }
    });
    a.shield = book.paint("shield", {-1.06f, -1.0f, 2.12f, 2.14f}, 60.0f, [](Pen& p) {
        // The golden bell over the hero: its half width from the rim up to the crown.
        const Vec2 side[] = {{-0.88f, 0.98f}, {-0.8f, 0.9f}, {-0.6f, 0.8f},  {-0.3f, 0.73f},
                             {0.0f, 0.69f},   {0.3f, 0.66f}, {0.55f, 0.62f}, {0.72f, 0.54f},
                             {0.84f, 0.38f},  {0.9f, 0.18f}, {0.92f, 0.0f}};
        std::vector<Vec2> bell;
        // Each entry is a height and then a half width, so the two are swapped to make a point:
        // {-0.8, 0.9} becomes (0.9, -0.8). This pass climbs the right side.
        for (const Vec2& s : side)
            bell.push_back({s.y, s.x});
        // The left side is the mirror image, walked from the crown down to keep the outline in
        // order. The 10 is the last index of `side` and must follow its length.
        for (int i = 10; i >= 0; --i)
            bell.push_back({-side[i].y, side[i].x});
        // One point below the rim's height of -0.88 makes the bottom edge sag in the middle.
        bell.push_back({0.0f, -0.94f});
        p.fill(p.poly(bell), p.radial({-0.2f, 0.2f}, 1.1f,
                                      {{0.0f, P::goldLightBright.withAlpha(0.06f)},
                                       {0.7f, P::goldRich.withAlpha(0.2f)},
                                       {1.0f, P::goldRich.withAlpha(0.45f)}}));
        p.glow(p.poly(bell), 0.05f, P::goldRich.withAlpha(0.4f));
        p.stroke(p.poly(bell), 0.045f, P::goldLightBright.withAlpha(0.95f));
        for (float y : {-0.66f, -0.58f, 0.5f})  // the bands cast round a temple bell
            p.fill(p.line({-0.72f, y}, {0.72f, y}, 0.022f), P::goldLightBright.withAlpha(0.55f));
        p.stroke(p.ellipse({0.0f, 0.98f}, {0.11f, 0.07f}), 0.04f, P::goldRich);
        p.fill(p.ellipse({-0.45f, 0.2f}, {0.09f, 0.4f}), Color::white().withAlpha(0.22f));
    });
    a.swordRing = book.paint("sword_ring", {-0.62f, -0.2f, 1.48f, 0.4f}, 90.0f, [](Pen& p) {
        // A broad blade of golden light in a blaze, unlike the thin steel of the flying swords.
        std::vector<Vec2> blade{
            {0.02f, -0.06f}, {0.62f, -0.05f}, {0.82f, 0.0f}, {0.62f, 0.05f}, {0.02f, 0.06f}};
        // The blaze starts well behind the pommel with no alpha and grows towards the point.
        p.glow(p.poly({{-0.58f, 0.0f}, {0.0f, -0.14f}, {0.84f, 0.0f}, {0.0f, 0.14f}}), 0.06f,
               p.linear({-0.6f, 0}, {0.84f, 0}, P::fire.withAlpha(0.0f), P::goldRich.withAlpha(0.85f)));
        p.glow(p.poly(blade), 0.05f, P::goldLightBright.withAlpha(0.8f));
        p.ink(p.poly(blade), p.linear({0, 0.06f}, {0, -0.06f}, Color::white(), P::goldRich));
        p.fill(p.line({0.06f, 0.0f}, {0.7f, 0.0f}, 0.014f), P::goldDarkDeep.withAlpha(0.8f));
        // The guard is painted after the blade and covers its root; the grip and pommel follow
        // behind the pivot.
        p.ink(p.box({-0.03f, -0.13f}, {0.03f, 0.13f}, 0.02f), P::goldDarkDeep);
        p.ink(p.box({-0.2f, -0.028f}, {-0.03f, 0.028f}, 0.01f), Color::hex(0x3A2418));
        p.ink(p.circle({-0.22f, 0.0f}, 0.04f), P::goldRich);
    });
    return a;
}

}  // namespace scene
