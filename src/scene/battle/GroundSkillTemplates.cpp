/*
 * Builds the two ground skill templates and stores their roots in UI_Game. Each function works
 * alone: it creates a root, adds the skill's behaviour and hands that behaviour the parts it
 * drives.
 */
#include "scene/battle/GroundSkillTemplates.h"

#include "battle/UI_Game.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/anim/Armature.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/BattleArt.h"
#include "scene/battle/BattleParts.h"
#include "skills/EfxAtk2.h"
#include "skills/EfxAtk5.h"

namespace scene {

namespace {

using Order = BattleParts::Order;

constexpr float kBombLook = 1.5f;  // the bomb's picture against its sprite, to read at phone size

}  // namespace

void GroundSkillTemplates::bomb(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    engine::GameObject* root = scene.createTemplate("efx_atk2");
    root->setTag("efx");
    auto* fall = root->addComponent<EfxAtk2>();
    fall->sp_dan1 =
        &BattleParts::picture(*root, "sp_dan1", art.shots.bombMark, Order::kGroundMark)->gameObject();
    // The bomb starts kDropHeight above the mark, which stays at the root's origin. The
    // enlargement goes on the inner img_dan, so sp_dan0 keeps its own scale of 1.
    engine::GameObject* bomb = BattleParts::child(*root, "sp_dan0", {0.0f, EfxAtk2::kDropHeight});
    BattleParts::picture(*bomb, "img_dan", art.shots.bombFall, Order::kShot)
        ->gameObject()
        .setLocalScale({kBombLook, kBombLook, 1.0f});
    fall->sp_dan0 = bomb;
    game.efx_atk2 = root;
}

void GroundSkillTemplates::strike(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    engine::GameObject* root = scene.createTemplate("efx_atk5");
    root->setTag("efx");
    auto* strike = root->addComponent<EfxAtk5>();
    strike->sp_efx = BattleParts::armature(*root, art.effects.strike, Order::kEffect);
    // The animation name comes from EfxAtk5's own constant, so it is spelt in one place.
    strike->str_efx = EfxAtk5::kStrike;
    game.efx_atk5 = root;
}

}  // namespace scene
