#pragma once

#include "engine/Math.h"
#include "scene/art/InkCanvas.h"
#include "scene/art/Noise.h"

namespace scene {

// Skill icons: the attack skills glow on dark lacquer tiles in a gold rim, the base skills (passive
// bonuses and the heal choice) are drawn in ink on paper tiles in a jade rim.
class SkillIconPainter {
public:
    static constexpr int kCount = 10;
    static constexpr int kSize = 128;

    // Attack skill 0..9.
    static InkCanvas attack(int index);
    // Base skill 100..109, by index − 100.
    static InkCanvas base(int index);

private:
    static void tile(InkCanvas& canvas, const engine::Paint& rim, engine::Color groove,
                     const engine::Paint& face);
    static void attackTile(InkCanvas& canvas, engine::Color glow);
    static void baseTile(InkCanvas& canvas);

    static void flyingSwords(InkCanvas& canvas);
    static void splittingBolts(InkCanvas& canvas);
    static void fallingBomb(InkCanvas& canvas);
    static void flames(InkCanvas& canvas);
    static void circlingBlades(InkCanvas& canvas);
    static void strike(InkCanvas& canvas);
    static void shootingOrb(InkCanvas& canvas);
    static void aura(InkCanvas& canvas);
    static void goldenBell(InkCanvas& canvas);
    static void fireWheel(InkCanvas& canvas);

    static void swiftSword(InkCanvas& canvas);
    static void coins(InkCanvas& canvas);
    static void crossedBlades(InkCanvas& canvas);
    static void boot(InkCanvas& canvas);
    static void scroll(InkCanvas& canvas);
    static void reach(InkCanvas& canvas);
    static void pouch(InkCanvas& canvas);
    static void peach(InkCanvas& canvas);
    static void shield(InkCanvas& canvas);
    static void remedy(InkCanvas& canvas);
};

}  // namespace scene
