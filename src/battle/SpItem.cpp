#include "battle/SpItem.h"

#include <cassert>

#include "battle/UI_Game.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr float kFlightSeconds = 0.2f;
constexpr float kAimAbove = 0.3f;  // world units above the hero's feet

}  // namespace

void SpItem::init(ItemType index) {
    item_index = index;
    for (const engine::Ref<engine::GameObject>& picture : img_item)
        if (picture) picture->setActive(false);
    assert(static_cast<size_t>(index) < img_item.size() && "a drop of a kind without a picture");
    const engine::Ref<engine::GameObject>& shown = img_item[static_cast<size_t>(index)];
    if (shown) shown->setActive(true);
}

void SpItem::moveTo(engine::Vec3 pos) {
    // One flight at a time: an item in range restarts its flight every step.
    move_.kill();
    move_ = scene().tweens().move(gameObject(), {pos.x, pos.y + kAimAbove, pos.z}, kFlightSeconds);
}

// Thousands of items lie on the ground late in a battle: one shared read of the hero and a squared
// distance each.
void SpItem::physicsStep() {
    UI_Game* game = UI_Game::Instance();
    if (!game || !game->sp_role) return;
    const float range = App::base_wide_add;
    if (!(range > 0.0f)) return;
    const engine::Vec3 hero = game->heroPosition();
    const engine::Vec2 offset = gameObject().position().xy() - hero.xy();
    if (offset.lengthSquared() < range * range) moveTo(hero);
}
