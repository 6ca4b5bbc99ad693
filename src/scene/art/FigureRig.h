#pragma once

#include <memory>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "scene/art/ArmatureBuilder.h"
#include "scene/art/FigureLook.h"
#include "scene/art/FigureSprites.h"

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
                                                       const engine::SpritePtr& shadow,
                                                       const Options& options);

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

    static Parts assemble(ArmatureBuilder& rig, const FigureLook& look, const FigureSprites& sprites,
                          const engine::SpritePtr& shadow, const Options& options);
    static AnimationBuilder idle(const Parts& parts, const FigureLook& look);
    static AnimationBuilder walk(const Parts& parts, const FigureLook& look);
    static AnimationBuilder attack(const Parts& parts, const FigureLook& look);

    // What the body does through an attack: its squash and stretch, and its lunge.
    struct Body {
        AnimationBuilder::Points squash;
        AnimationBuilder::Points lunge;
    };
    static Body defaultBody(float scale);
    // Each style of attack swings the arms and the weapon and says how the body follows.
    static Body slash(AnimationBuilder& a, const Parts& parts, const FigureLook& look);
    static Body thrust(AnimationBuilder& a, const Parts& parts, const FigureLook& look);
    static Body cast(AnimationBuilder& a, const Parts& parts, const FigureLook& look);
    static Body slam(AnimationBuilder& a, const Parts& parts, const FigureLook& look);
    // `windUp` and `blow`: the arm's turn (x) and the weapon's angle in the world (y) at those moments.
    static void aimWeapon(AnimationBuilder& a, const Parts& parts, const FigureLook& look,
                          engine::Vec2 windUp, engine::Vec2 blow);
};

}  // namespace scene
