/*
 * Supplies two armatures: the hero's figure and the healing effect. The figure starts from one
 * look, which goes first to the sprite painter and then, with the finished sprites and the
 * caller's shadow, to the rig builder. The healing effect needs no look: it paints its own three
 * sprites through the book, hangs them on a small rig and keys their scale, fade and movement.
 */
#include "scene/art/HeroArt.h"

#include "scene/art/AnimationBuilder.h"
#include "scene/art/ArmatureBuilder.h"
#include "scene/art/FigurePainter.h"
#include "scene/art/FigureRig.h"
#include "scene/art/Palette.h"

namespace scene {

using engine::ArmatureData;
using engine::Color;
using P = Palette;

namespace {

constexpr float kHeroPixelsPerUnit = 110.0f;

}  // namespace

// Fields not set here keep the defaults of FigureLook.
FigureLook HeroArt::look() {
    FigureLook l;
    l.name = "hero";
    l.height = 1.6f;
    l.garment = FigureLook::Garment::LongRobe;
    l.headgear = FigureLook::Headgear::Topknot;
    l.weapon = FigureLook::Weapon::Sword;
    l.robe = Color::hex(0xF7F1E3);
    l.robeShade = Color::hex(0xC9D6D0);
    l.trim = P::jadeBright;
    l.sash = P::cinnabarBright;
    l.trousers = Color::hex(0xDDE3DE);
    l.boots = Color::hex(0x2A2A30);
    l.hat = P::cinnabarBright;
    l.metal = P::steelBright;
    l.fierce = false;
    // A jade cape sets him apart on every ground, the snow sect's white court too.
    l.cape = true;
    l.cloak = Color::hex(0x2F8A76);
    l.walkSeconds = 0.52f;
    l.stride = 26.0f;
    return l;
}

std::shared_ptr<ArmatureData> HeroArt::hero(ArtBook& book, const engine::SpritePtr& shadow) {
    // One look feeds both painter and rig, so the sprites and the skeleton agree on proportions
    // and gear.
    FigureLook l = look();
    FigureSprites sprites = FigurePainter::paint(book, l, kHeroPixelsPerUnit);
    FigureRig::Options options;
    options.attack = false;
    return FigureRig::build(l, sprites, shadow, options);
}

std::shared_ptr<ArmatureData> HeroArt::heal(ArtBook& book) {
    auto column = book.paint("heal_column", {-0.45f, 0.0f, 0.9f, 2.0f}, 40.0f, [](Pen& p) {
        p.glow(
            p.box({-0.16f, 0.1f}, {0.16f, 1.75f}, 0.16f), 0.25f,
            p.linear({0, 0}, {0, 1.9f}, P::jadeLightBright.withAlpha(0.8f), P::jadeBright.withAlpha(0.0f)));
    });
    // The glow of 0.06 round the outer radius 0.44 reaches exactly the 0.5 edge of the sprite's
    // box. A larger ring or glow needs a larger box.
    auto ring = book.paint("heal_ring", {-0.5f, -0.5f, 1.0f, 1.0f}, 90.0f, [](Pen& p) {
        p.glow(p.ring({0, 0}, 0.4f, 0.44f), 0.06f, P::jadeBright.withAlpha(0.6f));
        p.fill(p.ring({0, 0}, 0.41f, 0.43f), P::jadeLightBright);
    });
    auto mote = book.paint("heal_mote", {-0.12f, -0.12f, 0.24f, 0.24f}, 100.0f, [](Pen& p) {
        p.glow(p.circle({0, 0}, 0.04f), 0.08f, P::jadeBright.withAlpha(0.6f));
        p.ink(p.box({-0.085f, -0.028f}, {0.085f, 0.028f}, 0.012f), P::jadeLightBright);
        p.ink(p.box({-0.028f, -0.085f}, {0.028f, 0.085f}, 0.012f), P::jadeLightBright);
        // Filled last, over the upright bar, so that the two bars join into one cross.
        p.fill(p.box({-0.075f, -0.018f}, {0.075f, 0.018f}, 0.01f), P::jadeLightBright);
    });

    ArmatureBuilder rig;
    AnimationBuilder a("jiaxue", 1.0f, 1);
    // An empty part that only squashes its child to 0.55 in height. The ring can then be scaled
    // evenly and still look flat on the ground: at 1.6 its outer radius is about 0.70 across and
    // 0.39 high.
    int plane = rig.part("ground", nullptr, {}, 0, -1, 0.0f, {1.0f, 0.55f});
    int halo = rig.part("ring", ring, {}, 0, plane);
    int light = rig.part("column", column, {}, 1);
    a.eased(true);
    a.scale(halo, {{0, {0.3f, 0.3f}}, {0.4f, {1.3f, 1.3f}}, {1, {1.6f, 1.6f}}});
    a.fade(halo, {{0, 0}, {0.15f, 1}, {0.7f, 0.8f}, {1, 0}});
    a.scale(light, {{0, {0.2f, 0.4f}}, {0.3f, {1, 1}}, {0.75f, {0.9f, 1.1f}}, {1, {0.1f, 1.3f}}});
    a.fade(light, {{0, 0}, {0.2f, 0.9f}, {0.75f, 0.8f}, {1, 0}});
    a.eased(false);
    for (int i = 0; i < 7; ++i) {
        float x = -0.4f + 0.8f * static_cast<float>(i) / 6.0f;
        // Since 3 and 7 share no factor, the seven motes get seven different starts, out of
        // left-to-right order: 0, 0.15, 0.3, 0.1, 0.25, 0.05, 0.2. The latest, 0.3, still keeps
        // start + 0.4 below the last key at 1; a start above 0.6 would put the keys out of order.
        float start = 0.05f * static_cast<float>((i * 3) % 7);
        float top = 1.2f + 0.25f * static_cast<float>(i % 3);
        int m = rig.part("mote", mote, {x, 0.1f * static_cast<float>(i % 2)}, 2);
        a.move(m, {{0, {0, 0}}, {start, {0, 0}}, {start + 0.4f, {0.05f, top * 0.6f}}, {1, {-0.03f, top}}});
        a.fade(m, {{0, 0}, {start, 0}, {start + 0.08f, 1}, {0.75f, 1}, {1, 0}});
        a.scale(m, {{0, {0.6f, 0.6f}}, {start + 0.1f, {1.1f, 1.1f}}, {1, {0.7f, 0.7f}}});
    }
    rig.add(a);
    return rig.data();
}

}  // namespace scene
