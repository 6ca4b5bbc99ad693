#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"
#include "scene/art/EffectArt.h"
#include "scene/art/EnemyArt.h"
#include "scene/art/HeroArt.h"
#include "scene/art/HudArt.h"
#include "scene/art/ItemArt.h"
#include "scene/art/MarkerArt.h"
#include "scene/art/OrbArt.h"
#include "scene/art/ProjectileArt.h"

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

    // Figures: "dj" and "xz" loop, "gj" (wind-up, strike, recovery; under a second) plays once. The
    // hero is 1.6 tall, the foes 1.5 to 1.75 (elites grown and aflame), bosses about 3.
    HeroArt::Figures hero;
    EnemyArt::Roster foes;  // 12 kinds (kind + 3 x stage) and their elites; 4 bosses, one per stage
    EffectArt::Figures effects;
    MarkerArt markers;
    ProjectileArt shots;
    OrbArt orbs;
    ItemArt items;
    // One battle ground per stage, 42.5 x 26 (ArenaEdge): wider and taller than the battle camera's
    // view, walled in beyond the rim.
    std::vector<engine::SpritePtr> ground;
    HudArt hud;  // in canvas pixels
};

}  // namespace scene
