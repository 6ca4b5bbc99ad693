/*
 * Paints the pictures of two orbs and a needle, and rigs each orb as an armature with one looping
 * animation. The small painters return sprites through the ArtBook, and the rig functions hang
 * these on parts and then add tracks by part index, so a part must exist before its track. Each
 * looping track ends in the pose it began with, or a whole turn away from it, which keeps the loop
 * free of jumps.
 */
#include "scene/art/OrbArt.h"

#include <vector>

#include "scene/art/AnimationBuilder.h"
#include "scene/art/ArmatureBuilder.h"
#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::SpritePtr;
using engine::Vec2;
using P = Palette;

namespace {

constexpr float kPixels = 100.0f;      // per world unit: above the battle camera's 77
constexpr float kPearlSpin = 1.6f;     // seconds of one turn of the pearl's ring
constexpr float kWheelSpin = 0.45f;    // seconds of one turn of the wheel
constexpr float kGroundSlant = 0.55f;  // a ring lying round the pearl, seen at the arena's slant
constexpr Color kHaloJade = Color::hex(0x5FE8C0);

// The disc stops at 0.98 of the radius, just inside the picture's edge, where the gradient has
// almost faded out, so no rim shows.
SpritePtr halo(ArtBook& book, const char* name, Color colour, float radius) {
    return book.paint(name, {-radius, -radius, 2 * radius, 2 * radius}, kPixels, [=](Pen& p) {
        p.fill(p.circle({0, 0}, radius * 0.98f), p.radial({0, 0}, radius,
                                                          {{0.0f, colour.withAlpha(0.55f)},
                                                           {0.55f, colour.withAlpha(0.22f)},
                                                           {1.0f, colour.withAlpha(0.0f)}}));
    });
}

SpritePtr pearl(ArtBook& book) {
    return book.paint("orb6_pearl", {-0.3f, -0.3f, 0.6f, 0.6f}, kPixels, [](Pen& p) {
        // The gradient's centre sits up and to the left, under the highlight. The far rim is about
        // 0.40 from it, past the radius of 0.38, so the pearl reaches its darkest tone at the
        // lower right.
        p.ink(p.circle({0, 0}, 0.27f),
              p.radial({-0.08f, 0.1f}, 0.38f, P::jadeLightBright, P::jadeDarkBright));
        p.stroke(p.circle({0, 0}, 0.2f), 0.02f, kHaloJade.withAlpha(0.6f));
        p.fill(p.ellipse({-0.09f, 0.11f}, {0.08f, 0.05f}), Color::white().withAlpha(0.8f));
        p.fill(p.circle({0.1f, -0.1f}, 0.03f), Color::white().withAlpha(0.35f));
    });
}

SpritePtr goldRing(ArtBook& book) {
    return book.paint("orb6_ring", {-0.48f, -0.48f, 0.96f, 0.96f}, kPixels, [](Pen& p) {
        p.stroke(p.circle({0, 0}, 0.42f), 0.04f, P::goldRich);
        for (int i = 0; i < 4; ++i) {  // four studs, so the turn shows
            Vec2 d = Vec2{0.42f, 0}.rotated(90.0f * static_cast<float>(i) + 45.0f);
            p.ink(p.circle(d, 0.05f), P::goldLightBright);
        }
    });
}

SpritePtr mote(ArtBook& book) {
    return book.paint("orb6_mote", {-0.09f, -0.09f, 0.18f, 0.18f}, kPixels, [](Pen& p) {
        // The glow goes down first so that the white dot covers its middle. Dot and glow together
        // reach 0.09, exactly the picture's half width.
        p.glow(p.circle({0, 0}, 0.04f), 0.05f, kHaloJade.withAlpha(0.8f));
        p.fill(p.circle({0, 0}, 0.04f), Color::white());
    });
}

SpritePtr wheel(ArtBook& book) {
    return book.paint("orb9_wheel", {-0.66f, -0.66f, 1.32f, 1.32f}, kPixels, [](Pen& p) {
        std::vector<Vec2> teeth;
        for (int i = 0; i < 16; ++i) {  // eight hooked teeth, leaning the way the wheel turns
            const float a = 22.5f * static_cast<float>(i);
            // Even points are tips at radius 0.62, pushed on by 14 degrees, and odd ones are
            // notches at 0.36. A tip at 14, a notch at 22.5 and the next tip at 59 degrees give
            // each tooth one steep flank of 8.5 degrees and one long flank of 36.5.
            teeth.push_back(Vec2{i % 2 ? 0.36f : 0.62f, 0.0f}.rotated(a + (i % 2 ? 0.0f : 14.0f)));
        }
        // Set before the first ink call, and it holds for the hub's outline as well.
        p.inkWidth = 0.03f;
        p.ink(p.poly(teeth), p.radial({0, 0}, 0.62f, P::goldLightBright, P::goldDarkDeep));
        p.stroke(p.circle({0, 0}, 0.3f), 0.025f, P::goldDarkDeep);
        p.ink(p.circle({0, 0}, 0.2f), p.radial({-0.05f, 0.06f}, 0.26f, Color::white(), P::goldRich));
        p.fill(p.circle({0, 0}, 0.07f), P::cinnabarBright);  // the monks' seal at the hub
    });
}

SpritePtr paintNeedle(ArtBook& book) {
    return book.paint("orb6_needle", {-0.14f, -0.46f, 0.28f, 0.92f}, kPixels, [](Pen& p) {
        // A kite whose widest point lies at y 0.06, above the middle, so the tail is longer than
        // the head.
        std::vector<Vec2> shape{{0.0f, 0.42f}, {0.06f, 0.06f}, {0.0f, -0.42f}, {-0.06f, 0.06f}};
        p.glow(p.poly(shape), 0.08f, kHaloJade.withAlpha(0.75f));
        p.fill(p.poly(shape), p.linear({0, 0.42f}, {0, -0.42f}, Color::white(), P::jadeBright));
        p.fill(p.circle({0.0f, 0.1f}, 0.025f), Color::white());
    });
}

std::shared_ptr<engine::ArmatureData> rigShootingOrb(ArtBook& book) {
    ArmatureBuilder rig;
    const int glow = rig.part("halo", halo(book, "orb6_halo", kHaloJade, 0.75f), {}, 0);
    // The ring lies across the pearl like a planet's, wider than it.
    const int plane = rig.part("plane", nullptr, {}, 3, -1, -15.0f, {1.0f, kGroundSlant * 0.6f});
    // `plane` has no picture and only carries the tilt and the squash. The ring spins inside that
    // squashed frame, so its ellipse keeps still while the studs travel round it.
    const int ring = rig.part("ring", goldRing(book), {}, 3, plane, 0.0f, {1.5f, 1.5f});
    const int core = rig.part("pearl", pearl(book), {}, 2, -1, 0.0f, {1.5f, 1.5f});
    const SpritePtr spark = mote(book);
    const int moteA = rig.part("mote", spark, {}, 3);
    const int moteB = rig.part("mote", spark, {}, 3);
    // Key times run from 0 to 1 over the length given here.
    AnimationBuilder a("xz", kPearlSpin, 0);
    a.rotate(ring, {{0, 0}, {1, -360}});
    // Easing is on just for the pulse, the fade and the bob. The ring's turn is added before it
    // and the motes' paths after it is off, since easing would make them slow down and speed up.
    a.eased(true);
    a.scale(glow, {{0, {1, 1}}, {0.5f, {1.25f, 1.25f}}, {1, {1, 1}}});
    a.fade(glow, {{0, 0.8f}, {0.5f, 1}, {1, 0.8f}});
    a.move(core, {{0, {0, 0}}, {0.5f, {0, 0.05f}}, {1, {0, 0}}});
    a.eased(false);
    std::vector<std::pair<float, Vec2>> pathA, pathB;
    for (int i = 0; i <= 8; ++i) {  // round the pearl on its tilted ring, in opposite halves
        const float t = static_cast<float>(i) / 8.0f;
        const Vec2 at = Vec2{0.6f, 0}.rotated(45.0f * static_cast<float>(i % 8));  // ends where it began
        // Squash first, then tilt, with the same factors as `plane`, so change both together. A
        // height of 0.6 becomes 0.198 before the tilt. The ring's radius is 0.42 * 1.5 = 0.63, so
        // motes at 0.6 run along it.
        pathA.push_back({t, Vec2{at.x, at.y * kGroundSlant * 0.6f}.rotated(-15.0f)});
        pathB.push_back({t, Vec2{-at.x, -at.y * kGroundSlant * 0.6f}.rotated(-15.0f)});
    }
    a.move(moteA, pathA);
    a.move(moteB, pathB);
    rig.add(a);
    return rig.data();
}

std::shared_ptr<engine::ArmatureData> rigTouchingOrb(ArtBook& book) {
    ArmatureBuilder rig;
    const int glow = rig.part("glow", halo(book, "orb9_glow", P::goldRich, 0.95f), {}, 0);
    const int blade = rig.part("wheel", wheel(book), {}, 1);
    AnimationBuilder a("xz", kWheelSpin, 0);
    a.rotate(blade, {{0, 0}, {1, -360}});
    a.eased(true);
    // Even at its smallest the glow's radius is about 0.90, so it shows beyond the teeth at 0.62.
    a.scale(glow, {{0, {0.95f, 0.95f}}, {0.5f, {1.15f, 1.15f}}, {1, {0.95f, 0.95f}}});
    rig.add(a);
    return rig.data();
}

}  // namespace

OrbArt OrbArt::paint(ArtBook& book) {
    OrbArt art;
    art.shootingOrb = rigShootingOrb(book);
    art.touchingOrb = rigTouchingOrb(book);
    art.needle = paintNeedle(book);
    return art;
}

}  // namespace scene
