/*
 * Assembles a battle under one object: its UI_Game component is added first, handed through the
 * builders of the world, the HUD and the templates, and given to the app at the end. The hero must
 * exist before the HUD is built, because what that build returns is stored in his joysk.
 */
#include "scene/BattleScene.h"

#include "battle/UI_Game.h"
#include "combat/CollisionLayer.h"
#include "combat/SpRole.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scene/BattleArt.h"
#include "scene/battle/BattleWorld.h"
#include "scene/battle/EffectTemplates.h"
#include "scene/battle/EnemyTemplates.h"
#include "scene/battle/HeroBuilder.h"
#include "scene/battle/HudLayout.h"
#include "scene/battle/ShotTemplates.h"
#include "scene/battle/SkillArt.h"
#include "scene/layout/UiKit.h"

namespace scene {

UI_Game* BattleScene::build(engine::Scene& scene, UiKit& kit, const BattleArt& art, App& app,
                            engine::Camera& camera) {
    return build(*scene.createObject("ui_game"), kit, art, app, camera);
}

UI_Game* BattleScene::build(engine::GameObject& battle, UiKit& kit, const BattleArt& art, App& app,
                            engine::Camera& camera) {
    // `battle` must already belong to a scene, since the world, the hud and the templates are made
    // in that one.
    engine::Scene& scene = *battle.scene();
    CollisionLayer::apply(scene.physics());
    engine::GameObject* root = &battle;
    auto* game = root->addComponent<UI_Game>();
    game->main_camera = &camera;

    // The hero comes after the layers: among figures of one drawing order, later in the tree is on top.
    engine::GameObject* world = scene.createObject("world", root);
    BattleWorld::build(*world, art, *game);
    SpRole* hero = HeroBuilder::build(*world, art);
    game->sp_role = hero;

    engine::GameObject* hud = scene.createObject("hud", root);
    hud->addComponent<engine::Canvas>()->sortingOrder = kHudSortingOrder;
    hero->joysk = HudLayout::build(kit, art, *hud, *game);
    // Back in a running battle pauses it; the pause screen's own back goes on.
    engine::GameObject* pause = hud->findChild("btnPause");
    // Looked up only after HudLayout has run on the hud; with no child named btnPause, onBack gets
    // null for its button.
    UiKit::onBack(*hud, pause ? pause->getComponent<engine::Button>() : nullptr);

    EnemyTemplates::build(scene, art, *game);
    EffectTemplates::build(scene, art, *game);
    ShotTemplates::build(scene, art, *game);
    SkillArt::buildTemplates(scene, art, *game);

    // Set after every builder has returned, so this call never shows the app a half-built battle.
    app.ui_game = game;
    app.cConfiner = game->game_bg.get();
    return game;
}

}  // namespace scene
