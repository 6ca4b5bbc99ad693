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

// `amount` and what earlier pick-ups carried, in whole units; the part below one is carried on, so
// that every step of a factor pays.
double wholeOf(double amount, double& carried) {
    const double earned = amount + carried;
    const double whole = std::floor(earned + kWholeSlack);
    carried = std::max(0.0, earned - whole);
    return whole;
}

// One gain for each orb of `value` experience times the factor: a merged orb pays as the orbs it
// stands for would, and every level they would have reached opens its choice.
void gainExp(UI_Game& game, float value, int count) {
    for (int i = 0; i < count; ++i)
        game.dealExp(1, static_cast<int>(
                            wholeOf(static_cast<double>(value) * App::base_exp_add, game.game_exp_fraction)));
}

// `count` coins of `value` each times the coin factor, with one sound; the battle's coins stay within
// an int.
void addMoney(UI_Game& game, float value, int count) {
    const double whole =
        wholeOf(static_cast<double>(value) * App::base_money_add * count, game.game_money_fraction);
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
            gainExp(game, 1.0f, count);
            break;
        case Type::Exp10:
            gainExp(game, 10.0f, count);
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
            gainExp(game, 80.0f, 1);
            break;
    }
}
