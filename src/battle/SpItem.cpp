#include "battle/SpItem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "battle/UI_Game.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr float kFlightSeconds = 0.2f;
constexpr float kAimAbove = 0.3f;  // world units above the hero's feet
// A merged item grows by this much each time its count doubles, up to kMergedMaxScale.
constexpr float kMergedGrowth = 0.15f;
constexpr float kMergedMaxScale = 2.0f;

}  // namespace

bool SpItem::isMergeable(ItemType type) {
    return type == ItemType::Exp1 || type == ItemType::Exp10 || type == ItemType::Money1 ||
           type == ItemType::Money10;
}

void SpItem::init(ItemType index) {
    item_index = index;
    item_count = 1;
    for (const engine::Ref<engine::GameObject>& picture : img_item)
        if (picture) picture->setActive(false);
    assert(static_cast<size_t>(index) < img_item.size() && "a drop of a kind without a picture");
    const engine::Ref<engine::GameObject>& shown = img_item[static_cast<size_t>(index)];
    if (shown) shown->setActive(true);
    showCount();
}

void SpItem::absorb(SpItem& other) {
    assert(other.item_index == item_index && &other != this);
    item_count += other.item_count;
    other.item_count = 0;
    other.gameObject().destroy();
    showCount();
}

void SpItem::showCount() {
    if (img_merged) img_merged->setActive(item_count > 1);
    const float grown = 1.0f + kMergedGrowth * std::log2(static_cast<float>(std::max(item_count, 1)));
    const float scale = std::min(grown, kMergedMaxScale);
    // A fresh drop already has its template's scale: leave its transform untouched.
    const engine::Vec3 wanted{scale, scale, 1.0f};
    if (gameObject().localScale() != wanted) gameObject().setLocalScale(wanted);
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
