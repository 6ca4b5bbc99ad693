#pragma once

#include <memory>
#include <utility>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Sprite.h"
#include "scene/art/EffectSprites.h"

namespace scene {

// The battle's one-shot effects as armatures, each with one animation that plays once and is named
// as the battle asks for it. Ground circles are flattened into the slant of the arena.
class EffectArt {
public:
    struct Figures {
        std::shared_ptr<engine::ArmatureData> born, dead, roleHit, danBomb, hand, strike;
    };

    EffectArt(const EffectSprites& sprites, engine::SpritePtr shadow)
        : s_(sprites), shadow_(std::move(shadow)) {}

    // "efx_born": a seal turns open on the ground and a column of light rises from it.
    std::shared_ptr<engine::ArmatureData> born() const;
    // "efx_dead": a burst of ink that spatters and fades.
    std::shared_ptr<engine::ArmatureData> dead() const;
    // "role_hit": two crossing cuts and sparks on the hero.
    std::shared_ptr<engine::ArmatureData> roleHit() const;
    // "efx_dan_bomb": flash, fireball, shock ring, smoke and sparks.
    std::shared_ptr<engine::ArmatureData> danBomb() const;
    // "efx_hand": a giant golden palm falls from the sky and slams the ground.
    std::shared_ptr<engine::ArmatureData> hand() const;
    // "chx": a blade of light plunges onto a foe and cuts across it.
    std::shared_ptr<engine::ArmatureData> strike() const;
    // Every one of them.
    Figures figures() const { return {born(), dead(), roleHit(), danBomb(), hand(), strike()}; }

private:
    EffectSprites s_;
    engine::SpritePtr shadow_;
};

}  // namespace scene
