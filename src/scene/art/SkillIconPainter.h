#pragma once

#include "engine/Math.h"
#include "engine/render/Painter.h"
#include "scene/art/Noise.h"

namespace scene {

// Skill icons: the attack skills glow on dark lacquer tiles in a gold rim, the base skills (passive
// bonuses and the heal choice) are drawn in ink on paper tiles in a jade rim.
class SkillIconPainter {
public:
    static constexpr int kSize = 128;

    // An attack skill's icon, its emblem and glow from its row in SkillArt.
    static engine::Painter attack(int index);
    // Base skill 100..109, by index − 100.
    static engine::Painter base(int index);

    // The attack skills' emblems, named by SkillArt's rows.
    static void flyingSwords(engine::Painter& canvas);
    static void splittingBolts(engine::Painter& canvas);
    static void fallingBomb(engine::Painter& canvas);
    static void flames(engine::Painter& canvas);
    static void circlingBlades(engine::Painter& canvas);
    static void strike(engine::Painter& canvas);
    static void shootingOrb(engine::Painter& canvas);
    static void aura(engine::Painter& canvas);
    static void goldenBell(engine::Painter& canvas);
    static void fireWheel(engine::Painter& canvas);

private:
    static void tile(engine::Painter& canvas, const engine::Paint& rim, engine::Color groove,
                     const engine::Paint& face);
    static void attackTile(engine::Painter& canvas, engine::Color glow);
    static void baseTile(engine::Painter& canvas);

    static void swiftSword(engine::Painter& canvas);
    static void coins(engine::Painter& canvas);
    static void crossedBlades(engine::Painter& canvas);
    static void boot(engine::Painter& canvas);
    static void scroll(engine::Painter& canvas);
    static void reach(engine::Painter& canvas);
    static void pouch(engine::Painter& canvas);
    static void peach(engine::Painter& canvas);
    static void shield(engine::Painter& canvas);
    static void remedy(engine::Painter& canvas);
};

}  // namespace scene
