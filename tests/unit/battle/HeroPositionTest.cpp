#include <gtest/gtest.h>

#include "battle/SpItem.h"
#include "core/App.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::Vec3;

// The shared read must never lag the hero: not after a move between steps, nor after one within a step.
TEST(HeroPosition, FollowsTheHeroWhenHeMovesBetweenOrWithinSteps) {
    BattleHarness battle;
    openQuietBattle(battle);
    battle.hero().setEnabled(false);
    UI_Game& game = battle.game();
    battle.placeHero({3.0f, 1.0f, 0.0f});
    battle.steps(1);
    EXPECT_EQ(game.heroPosition(), battle.hero().gameObject().position());

    battle.placeHero({-2.0f, 4.0f, 0.0f});
    EXPECT_EQ(game.heroPosition(), (Vec3{-2.0f, 4.0f, 0.0f}));

    // An item just out of reach flies once the hero steps up to it.
    App::base_wide_add = 1.0f;
    game.addItem({0.0f, 4.0f, 0.0f}, SpItem::ItemType::Exp1);
    battle.steps(1);
    engine::GameObject* item = battle.tagged(*game.hun_layer, "item").at(0);
    const Vec3 lying = item->position();
    battle.steps(2);
    EXPECT_EQ(item->position(), lying);
    battle.placeHero({lying.x - 0.9f, lying.y, 0.0f});
    battle.steps(1);
    EXPECT_LT(item->position().x, lying.x);
}

}  // namespace
