#pragma once

#include <span>

#include "engine/Math.h"
#include "engine/render/Painter.h"

class SpRole;
class UI_Game;

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

class BattleArt;

// The scene's half of the skill catalogue: a row for each attack skill, by the index of its row in
// SkillCatalogue (skills/), with what only the scene can build: the parts the hero carries, the
// templates its spawners copy, and its icon (an emblem painted over the attack tile in its glow). The
// game's half cannot name this folder; this half has a row for each of its rows, checked when it
// compiles.
class SkillArt {
public:
    struct Row {
        int index;
        // Built under the hero when the battle is; none for a skill without parts on him.
        void (*onHero)(engine::GameObject& hero, const BattleArt& art, SpRole& role);
        // The templates, set on the director; none for a skill that spawns nothing.
        void (*templates)(engine::Scene& scene, const BattleArt& art, UI_Game& game);
        void (*emblem)(engine::Painter& canvas);
        engine::Color glow;
    };

    static std::span<const Row> rows();
    // Attack skill `index`'s row; `index` must be an attack skill.
    static const Row& of(int index);

    // Every row's parts on the hero, then every row's templates, in the order of the rows.
    static void buildOnHero(engine::GameObject& hero, const BattleArt& art, SpRole& role);
    static void buildTemplates(engine::Scene& scene, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
