/*
 * Turns a touched item into its effect on the battle. The trigger handler filters the contact,
 * passes the item's type to collect() and only then requests the object's destruction, and that
 * request is what makes a second contact return early. Amounts use App's multipliers as they stand
 * at the moment of pick-up.
 */
#include "battle/RoleGetWide.h"

#include "battle/SpItem.h"
#include "battle/UI_Game.h"
#include "core/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kBombScale = 2.5f;

// The float product truncated toward zero.
int times(float count, float factor) {
    // With a factor of 1.5, a count of 1 stays 1 while a count of 10 becomes 15.
    return static_cast<int>(count * factor);
}

void addMoney(UI_Game& game, int amount) {
    // The sum must change before dealUI(), which prints it.
    App::game_get_money += amount;
    game.dealUI();
    App* app = App::Instance();
    if (app && app->as_get_money && App::is_sound() == 1) app->as_get_money->play();
}

}  // namespace

void RoleGetWide::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.compareTag("item")) return;
    // Two contacts in one step (or a second pick-up range) must not collect an item twice.
    if (object.isDestroyRequested()) return;
    const SpItem* item = object.getComponent<SpItem>();
    UI_Game* game = UI_Game::Instance();
    // With no battle screen to credit, the item stays on the ground.
    if (!item || !game) return;
    collect(*game, item->item_index);
    object.destroy();
}

void RoleGetWide::collect(UI_Game& game, SpItem::ItemType type) {
    using Type = SpItem::ItemType;
    switch (type) {
        case Type::Exp1:
            game.dealExp(1, times(1.0f, App::base_exp_add));
            break;
        case Type::Exp10:
            game.dealExp(1, times(10.0f, App::base_exp_add));
            break;
        case Type::Money1:
            addMoney(game, times(1.0f, App::base_money_add));
            break;
        case Type::Money10:
            addMoney(game, times(10.0f, App::base_money_add));
            break;
        case Type::Magnet:
            game.dealPullItem();
            break;
        case Type::Bomb:
            // The bomb is placed at this pick-up range's position, not at the item's.
            game.addDanBomb(gameObject().position(), App::base_atk_add, kBombScale);
            break;
        case Type::Book:
            game.dealExp(1, times(80.0f, App::base_exp_add));
            break;
    }
}
