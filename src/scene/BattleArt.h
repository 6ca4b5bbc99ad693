#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace scene {

// Every picture and animation of a battle, painted in code when constructed into a few shared atlas
// textures. Figures stand on their armature's origin (the soles); the hero faces right, every foe
// faces left unmirrored. Bosses, by stage: a bandit king with a glaive, the snow sect's matriarch with
// an ice fan, a temple abbot with a staff, the poison cult's master in a skull mask.
class BattleArt {
public:
    BattleArt();

    // The painted textures, at most three.
    std::vector<std::shared_ptr<engine::TextureAtlas>> atlases;

    // Figures. "dj" and "xz" loop; "gj" plays once.
    std::shared_ptr<engine::ArmatureData> hero;      // "dj", "xz"; 1.6 units tall
    std::shared_ptr<engine::ArmatureData> heroHeal;  // "jiaxue" once, round the hero's feet
    std::vector<std::shared_ptr<engine::ArmatureData>> enemies;       // 12: kind + 3 x stage
    std::vector<std::shared_ptr<engine::ArmatureData>> eliteEnemies;  // 12: the same kinds, grown, aflame
    std::vector<std::shared_ptr<engine::ArmatureData>> bosses;        // 4: one per stage, ~3 units tall

    // One-shot effects (each plays its named animation once).
    std::shared_ptr<engine::ArmatureData> efxBorn;     // "efx_born"
    std::shared_ptr<engine::ArmatureData> efxDead;     // "efx_dead"
    std::shared_ptr<engine::ArmatureData> roleHit;     // "role_hit"
    std::shared_ptr<engine::ArmatureData> efxDanBomb;  // "efx_dan_bomb", about 2.4 units across
    std::shared_ptr<engine::ArmatureData> efxHand;     // "efx_hand"
    std::shared_ptr<engine::ArmatureData> efxAtk5;     // "chx"

    // Ground markers and hazards.
    engine::SpritePtr jsHandMarker;
    engine::SpritePtr toward;  // pivot at its base, pointing up
    engine::SpritePtr poisonArea;
    engine::SpritePtr poisonCloud;

    // Projectiles: the hero's blades point along +x, enemy shots and the needle point up.
    engine::SpritePtr swordFly;
    engine::SpritePtr swordBolt;
    engine::SpritePtr bombFall;
    engine::SpritePtr bombMark;
    engine::SpritePtr orbShoot;
    engine::SpritePtr orbNeedle;
    engine::SpritePtr orbTouch;
    engine::SpritePtr enemyShot;                    // the first of enemyBullets
    std::vector<engine::SpritePtr> enemyBullets;    // 5 colours
    engine::SpritePtr bossShot;
    engine::SpritePtr flame;  // pivot at its root, along +x
    engine::SpritePtr ringBlade;
    engine::SpritePtr auraRing;
    engine::SpritePtr shield;

    // Items.
    engine::SpritePtr exp1;
    engine::SpritePtr exp10;
    engine::SpritePtr money1;
    engine::SpritePtr money10;
    engine::SpritePtr magnet;
    engine::SpritePtr bomb;
    engine::SpritePtr book;

    // Arena: one ground per stage, 40.8 x 22.9 world units at scale 1.
    std::vector<engine::SpritePtr> ground;

    // Heads-up display (canvas pixels; see HudArt for the sizes).
    engine::SpritePtr barBack;
    engine::SpritePtr barLife;
    engine::SpritePtr barExp;
    engine::SpritePtr barBoss;
    engine::SpritePtr clockPanel;
    engine::SpritePtr pauseButton;
    engine::SpritePtr bigWaveBanner;
    engine::SpritePtr hudPanel;
    engine::SpritePtr numberGlow;
};

}  // namespace scene
