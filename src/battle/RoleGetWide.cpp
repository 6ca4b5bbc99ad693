#include "battle/RoleGetWide.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/SpItem.h"
#include "battle/UI_Game.h"
#include "core/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kBombScale = 2.5f;
// A factor such as 1.4f is a hair below its decimal: five coins of it still make seven.
constexpr double kWholeSlack = 1.0e-4;

// The float product truncated toward zero.
int times(float count, float factor) {
    return static_cast<int>(count * factor);
}

// A merged orb pays as the orbs it stands for would, one gain each: every level they would have
// reached opens its choice, and no more excess is lost than when they are collected one by one.
void gainExp(UI_Game& game, int value, int count) {
    for (int i = 0; i < count; ++i)
        game.dealExp(1, value);
}

// `count` coins of `value` each times the coin factor, with one sound. The part below a whole coin
// is carried to the next pick-up, so that every step of the factor pays; the battle's coins stay
// within an int.
void addMoney(UI_Game& game, float value, int count) {
    const double earned = static_cast<double>(value) * App::base_money_add * count + game.game_money_fraction;
    const double whole = std::floor(earned + kWholeSlack);
    game.game_money_fraction = std::max(0.0, earned - whole);
    const double total = static_cast<double>(App::game_get_money) + whole;
    App::game_get_money = static_cast<int>(
        std::clamp<double>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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
    if (!item || !game) return;
    collect(*game, *item);
    object.destroy();
}

void RoleGetWide::collect(UI_Game& game, const SpItem& item) {
    using Type = SpItem::ItemType;
    const int count = item.item_count;
    switch (item.item_index) {
        case Type::Exp1:
            gainExp(game, times(1.0f, App::base_exp_add), count);
            break;
        case Type::Exp10:
            gainExp(game, times(10.0f, App::base_exp_add), count);
            break;
        case Type::Money1:
            addMoney(game, 1.0f, count);
            break;
        case Type::Money10:
            addMoney(game, 10.0f, count);
            break;
        case Type::Magnet:
            game.dealPullItem();
            break;
        case Type::Bomb:
            game.addDanBomb(gameObject().position(), App::base_atk_add, kBombScale);
            break;
        case Type::Book:
            game.dealExp(1, times(80.0f, App::base_exp_add));
            break;
    }
}
