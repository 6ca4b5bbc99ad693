#pragma once

#include <memory>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "scene/battle_art/FigureLook.h"
#include "scene/battle_art/FigureSprites.h"

namespace scene {

// Puts a painted figure together as an armature: "dj" (idle breathing) and "xz" (walk cycle) loop,
// "gj" (attack: wind-up, strike, recovery) plays once.
class FigureRig {
public:
    struct Options {
        bool facesLeft = false;  // enemies face left unmirrored, the hero faces right
        bool attack = true;      // whether to add "gj"
        engine::SpritePtr aura;  // a glow round the feet that marks elites; none for the rest
        float size = 1.0f;       // the whole figure's scale
    };

    static std::shared_ptr<engine::ArmatureData> build(const FigureLook& look, const FigureSprites& sprites,
                                                       const engine::SpritePtr& shadow, const Options& options);

private:
    struct Parts {
        int root = -1;
        int shadow = -1;
        int aura = -1;
        int cape = -1;
        int legBack = -1;
        int legFront = -1;
        int body = -1;
        int armBack = -1;
        int head = -1;
        int weapon = -1;
        int armFront = -1;
    };

    static Parts assemble(engine::ArmatureData& data, const FigureLook& look, const FigureSprites& sprites,
                          const engine::SpritePtr& shadow, const Options& options);
    static void idle(engine::ArmatureData& data, const Parts& parts, const FigureLook& look);
    static void walk(engine::ArmatureData& data, const Parts& parts, const FigureLook& look);
    static void attack(engine::ArmatureData& data, const Parts& parts, const FigureLook& look);
};

}  // namespace scene
