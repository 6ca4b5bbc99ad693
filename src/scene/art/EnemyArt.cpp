/*
 * Builds the rigs for the whole enemy roster by passing each look through the figure painter and
 * then the rig builder. Ordinary and elite enemies come from the same loop, so both lists share an
 * index, while bosses are listed by stage. One shadow sprite serves all the rigs, and one aura all
 * the elites.
 */
#include "scene/art/EnemyArt.h"

#include "scene/art/EnemyLooks.h"
#include "scene/art/FigurePainter.h"
#include "scene/art/FigureRig.h"
#include "scene/art/Palette.h"

namespace scene {

using engine::SpritePtr;
using engine::Vec2;
using P = Palette;

namespace {

constexpr float kEnemyPixelsPerUnit = 100.0f;
constexpr float kBossPixelsPerUnit = 72.0f;
constexpr float kEliteSize = 1.15f;

}  // namespace

EnemyArt::Roster EnemyArt::paint(ArtBook& book, const SpritePtr& shadow) {
    Roster roster;
    SpritePtr aura = eliteAura(book);
    for (int i = 0; i < EnemyLooks::kStages * EnemyLooks::kKindsPerStage; ++i) {
        FigureLook look = EnemyLooks::enemy(i);
        FigureSprites sprites = FigurePainter::paint(book, look, kEnemyPixelsPerUnit);
        FigureRig::Options options;
        options.facesLeft = true;
        roster.enemies.push_back(FigureRig::build(look, sprites, shadow, options));
        // The plain rig has to be built before this point, because the same options are now
        // extended for the elite. The elite reuses the sprites just painted, so only the rig
        // differs.
        options.aura = aura;
        options.size = kEliteSize;
        roster.elites.push_back(FigureRig::build(look, sprites, shadow, options));
    }
    for (int stage = 0; stage < EnemyLooks::kStages; ++stage) {
        FigureLook look = EnemyLooks::boss(stage);
        FigureSprites sprites = FigurePainter::paint(book, look, kBossPixelsPerUnit);
        FigureRig::Options options;
        options.facesLeft = true;
        roster.bosses.push_back(FigureRig::build(look, sprites, shadow, options));
    }
    return roster;
}

SpritePtr EnemyArt::eliteAura(ArtBook& book) {
    // Seen from above at a slant: a flat ring of flame with tongues licking upwards.
    return book.paint("elite_aura", {-0.55f, -0.2f, 1.1f, 0.62f}, 90.0f, [](Pen& p) {
        p.glow(p.ellipse({0, 0}, {0.4f, 0.12f}), 0.12f, P::goldRich.withAlpha(0.35f));
        p.stroke(p.ellipse({0, 0}, {0.42f, 0.13f}), 0.035f, P::goldLightBright.withAlpha(0.9f));
        for (int i = 0; i < 9; ++i) {
            float t = static_cast<float>(i) / 8.0f;
            float x = -0.4f + 0.8f * t;
            // Tongues grow towards the middle, with every second one 0.05 higher. The outermost
            // measure 0.18 and the two beside the middle one 0.38; standing at 0.02, those end at
            // 0.40, just under the picture's top edge at 0.42.
            float h = 0.18f + 0.16f * (1.0f - (2 * t - 1) * (2 * t - 1)) + 0.05f * static_cast<float>(i % 2);
            Vec2 foot{x, 0.02f};
            p.fill(p.poly({foot + Vec2{-0.05f, 0}, foot + Vec2{0.05f, 0}, foot + Vec2{0.01f, h}}),
                   p.linear(foot, foot + Vec2{0, h}, P::fire.withAlpha(0.85f),
                            P::goldLightBright.withAlpha(0.0f)));
        }
    });
}

}  // namespace scene
