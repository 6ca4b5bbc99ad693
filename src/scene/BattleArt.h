#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace scene {

// Every picture and animation of a battle, painted in code when constructed, into at most three
// shared atlas textures. Sizes are world units at scale 1 unless a comment says pixels.
//
// Figures stand on their armature's origin (the soles), the hero facing right and every foe facing
// left unmirrored. Foes by stage: mountain bandits (earth and rust), the snow sect (white and ice),
// temple monks (saffron and crimson), the poison cult (violet and green); the kinds of a stage are a
// footman, a heavy and one that fights from afar. Bosses: a bandit king with a glaive, the snow sect's
// matriarch with an ice fan, a giant temple abbot with a staff, the poison cult's master in a skull
// mask. Ground circles are drawn flat (squashed to the arena's slant) inside the effects.
class BattleArt {
public:
    BattleArt();

    std::vector<std::shared_ptr<engine::TextureAtlas>> atlases;  // at most three

    // Figures: "dj" and "xz" loop, "gj" (wind-up, strike, recovery; under a second) plays once.
    std::shared_ptr<engine::ArmatureData> hero;                  // "dj", "xz"; 1.6 tall
    std::shared_ptr<engine::ArmatureData> heroHeal;              // "jiaxue" once, round the hero's feet
    std::vector<std::shared_ptr<engine::ArmatureData>> enemies;  // 12, kind + 3 x stage; 1.5 to 1.75 tall
    std::vector<std::shared_ptr<engine::ArmatureData>> eliteEnemies;  // 12, the same kinds grown, aflame
    std::vector<std::shared_ptr<engine::ArmatureData>> bosses;        // 4, one per stage; about 3 tall

    // One-shot effects, each with one animation of the name given, played once.
    std::shared_ptr<engine::ArmatureData> efxBorn;     // "efx_born": a seal opens, a light rises
    std::shared_ptr<engine::ArmatureData> efxDead;     // "efx_dead": an ink burst
    std::shared_ptr<engine::ArmatureData> roleHit;     // "role_hit": crossing cuts and sparks
    std::shared_ptr<engine::ArmatureData> efxDanBomb;  // "efx_dan_bomb": a blast about 2.4 across
    std::shared_ptr<engine::ArmatureData> efxHand;     // "efx_hand": a palm 1.5 wide falls and slams
    std::shared_ptr<engine::ArmatureData> efxAtk5;     // "chx": a blade of light strikes a foe

    // Ground markers and hazards, centred unless told otherwise.
    engine::SpritePtr jsHandMarker;  // 1.6 across
    engine::SpritePtr toward;        // a charge arrow 3 long, pointing up from its pivot at the base
    engine::SpritePtr poisonArea;    // 3 across
    engine::SpritePtr poisonCloud;   // 1.1 across

    // Projectiles and the hero's skill objects: blades point along +x (the way the hero's skills push
    // them at angle 0); enemy shots and the orb's needle point up (their spawners turn them so).
    engine::SpritePtr swordFly;   // 0.85 long
    engine::SpritePtr swordBolt;  // 0.45 long
    engine::SpritePtr swordRing;  // 1.45 long, gold: the ring that ends an invincibility
    engine::SpritePtr bombFall;
    engine::SpritePtr bombMark;  // 1.2 across, under a falling bomb; gold, so it reads as the hero's
    engine::SpritePtr orbShoot;
    engine::SpritePtr orbNeedle;
    engine::SpritePtr orbTouch;
    engine::SpritePtr enemyShot;                  // the first of enemyBullets
    std::vector<engine::SpritePtr> enemyBullets;  // 5: cinnabar, violet, ice, poison, amber
    engine::SpritePtr bossShot;
    engine::SpritePtr flame;      // 1.7 long from its pivot at the left end
    engine::SpritePtr ringBlade;  // a golden crescent
    engine::SpritePtr auraRing;   // 2 across
    engine::SpritePtr shield;     // a bell 2.1 across, to centre on the hero's chest

    // Items lying on the ground.
    engine::SpritePtr exp1;
    engine::SpritePtr exp10;
    engine::SpritePtr money1;
    engine::SpritePtr money10;
    engine::SpritePtr magnet;
    engine::SpritePtr bomb;
    engine::SpritePtr book;

    // One battle ground per stage, 40.8 x 22.9: wider and taller than the battle camera's view.
    std::vector<engine::SpritePtr> ground;

    // Heads-up display for UI images, in canvas pixels. The bars fill the groove of barBack, which
    // lies 10 pixels in from its sides and 8 from its top and bottom.
    engine::SpritePtr barBack;        // 440 x 44
    engine::SpritePtr barLife;        // 420 x 28, red
    engine::SpritePtr barExp;         // 420 x 28, jade
    engine::SpritePtr barBoss;        // 420 x 28, purple-red
    engine::SpritePtr clockPanel;     // 240 x 84, a paper scroll
    engine::SpritePtr pauseButton;    // 96 x 96, a cinnabar seal
    engine::SpritePtr bigWaveBanner;  // 480 x 92, painted at half size: a red ribbon for a label
    engine::SpritePtr hudPanel;       // 360 x 104, painted at two-thirds size: dark glass edged in gold
    engine::SpritePtr numberGlow;     // 128 x 128, soft gold light behind big numbers
};

}  // namespace scene
