/*
 * Puts items into a quiet battle and checks where they lie, when they fly to the hero and what a
 * pick-up pays. Items hang in the `hun_layer` under the tag "item", and reach the hero only as the
 * battle is stepped, except in two tests that call the contact handler themselves. The gains show
 * up in static `App` fields and in the `UI_Game` of the battle. Factors, reach and the sound
 * setting are static in `App` too, so a test sets the ones it depends on after the battle has been
 * opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/RoleGetWide.h"
#include "battle/SpItem.h"
#include "combat/EfxDanBomb.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "skills/UI_LevelUp.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using Type = SpItem::ItemType;

class Items : public ::testing::Test {
protected:
    // With the hero held at the origin, an item's coordinates in the tests are also its offset
    // from him: one at (1.8, 0, 0) is 1.8 units away.
    void SetUp() override {
        openQuietBattle(battle);
        battle.hero().setEnabled(false);  // stands still
        battle.placeHero({0.0f, 0.0f, 0.0f});
        battle.steps(1);
    }

    UI_Game& game() { return battle.game(); }
    Vec3 hero() { return battle.hero().gameObject().position(); }
    GameObject& pickup() {
        return battle.hero().gameObject().getComponentInChildren<RoleGetWide>()->gameObject();
    }
    // An item exactly at `pos`, without the drop's random offset.
    GameObject& itemAt(Vec3 pos, Type type) {
        game().addItem(pos, type);
        // The new item is taken as the last one tagged, which holds only while `tagged` lists the
        // layer in the order of adding.
        GameObject* item = battle.tagged(*game().hun_layer, "item").back();
        item->setLocalPosition(pos);
        return *item;
    }
    size_t items() { return battle.count(*game().hun_layer, "item"); }
    // Counts over the whole audio log, so callers take a count beforehand and compare.
    // `rfind(line, 0)` matches only at the start of a log line, which lets anything follow the
    // clip's name.
    int coinSounds() const {
        const std::string line = "play " + App::Instance()->as_get_money->clip->name();
        return static_cast<int>(std::count_if(battle.audio.lines().begin(), battle.audio.lines().end(),
                                              [&](const std::string& l) { return l.rfind(line, 0) == 0; }));
    }

    BattleHarness battle;
};

TEST_F(Items, ADropLiesNearItsPointAndShowsOnlyItsPicture) {
    const Vec3 at{8.0f, 4.0f, 0.0f};
    // Earlier drops stay on the ground through the loop, and no step runs, so each item is
    // examined exactly where it was dropped.
    for (int t = 0; t < SpItem::kTypeCount; ++t) {
        SCOPED_TRACE("type " + std::to_string(t));
        game().addItem(at, static_cast<Type>(t));
        GameObject* item = battle.tagged(*game().hun_layer, "item").back();
        EXPECT_EQ(item->parent(), game().hun_layer.get());
        EXPECT_LE(std::abs(item->localPosition().x - at.x), 0.5f);
        EXPECT_LE(std::abs(item->localPosition().y - at.y), 0.5f);
        const SpItem& sp = *item->getComponent<SpItem>();
        EXPECT_EQ(sp.item_index, static_cast<Type>(t));
        for (int p = 0; p < SpItem::kTypeCount; ++p)
            EXPECT_EQ(sp.img_item[static_cast<size_t>(p)]->activeSelf(), p == t) << "picture " << p;
    }
}

TEST_F(Items, OnlyItemsWithinTheRadiusFlyToTheHero) {
    App::base_wide_add = 2.0f;
    GameObject& near = itemAt({1.8f, 0.0f, 0.0f}, Type::Exp1);
    GameObject& far = itemAt({0.0f, -2.5f, 0.0f}, Type::Exp1);
    battle.steps(1);
    // One step is enough to show that the flight has begun; the pick-up itself gets half a second.
    EXPECT_LT(near.position().x, 1.7f);
    battle.seconds(0.5f);
    EXPECT_EQ(items(), 1u) << "the near one is collected";
    EXPECT_EQ(far.position(), (Vec3{0.0f, -2.5f, 0.0f})) << "the far one lies still";
    EXPECT_EQ(game().game_exp, 1);

    // The item at 2.5 was outside a reach of 2 and is inside 3. It was dropped before the change,
    // so the reach has to be read anew while items lie there.
    App::base_wide_add = 3.0f;  // a wider reach after a level-up choice
    battle.seconds(0.5f);
    EXPECT_EQ(items(), 0u);
    EXPECT_EQ(game().game_exp, 2);
}

TEST_F(Items, AnItemInReachKeepsOneFlightAtATime) {
    // Without its collider the pick-up can't take the item, which therefore stays within reach
    // after landing. A flight started on every step would then pile up tweens, and the count below
    // would show it.
    pickup().getComponent<engine::Collider>()->setEnabled(false);  // never collected
    App::base_wide_add = 2.0f;
    GameObject& item = itemAt({1.5f, 0.0f, 0.0f}, Type::Exp1);
    const size_t tweens = battle.scene().tweens().count();
    battle.seconds(1.0f);
    EXPECT_LE(battle.scene().tweens().count(), tweens + 1);
    EXPECT_NEAR(item.position().x, 0.0f, 0.01f);
    EXPECT_NEAR(item.position().y, 0.3f, 0.01f) << "the flight ends a little above the hero's feet";
}

TEST_F(Items, CollectingAppliesTheItemScaledByTheFactors) {
    struct Case {
        Type type;
        int exp;
        int money;
    };
    // At 1.5 an Exp1 or a Money1 pays 1 and leaves a half. The fractions aren't cleared between
    // rows, but the other gains are whole (15, 120), so the half never grows into an extra point.
    // A second row with a half of the same sort would pay 2.
    const Case cases[] = {
        {Type::Exp1, 1, 0},   {Type::Exp10, 15, 0},   {Type::Book, 120, 0},
        {Type::Money1, 0, 1}, {Type::Money10, 0, 15},
    };
    App::set_is_sound(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)));
        App::base_exp_add = 1.5f;
        App::base_money_add = 1.5f;
        game().game_exp = 0;
        game().game_max_exp = 1000;  // no level-up in the way
        const int money = App::game_get_money;
        const int sounds = coinSounds();

        itemAt(hero(), c.type);
        battle.seconds(0.1f);

        EXPECT_EQ(items(), 0u);
        EXPECT_EQ(game().game_exp, c.exp);
        EXPECT_EQ(App::game_get_money, money + c.money);
        EXPECT_EQ(game().txt_get_hun->text, std::to_string(App::game_get_money));
        EXPECT_EQ(coinSounds(), sounds + (c.money > 0 ? 1 : 0));
    }
}

TEST_F(Items, TheCoinFactorsFractionIsCarriedFromPickUpToPickUp) {
    struct Case {
        float factor;
        Type type;
        int pickups;
        int coins;  // truncating each pick-up would pay 1 a coin below a factor of 2
    };
    // Four coins at 1.2 make 4.8 and pay 4; a fifth brings the sum to 6. The float 1.8f lies
    // slightly below 1.8, so ten times it is a hair under 18, yet 18 is expected: cutting off the
    // exact product would pay 17.
    const Case cases[] = {
        {1.2f, Type::Money1, 5, 6},   {1.4f, Type::Money1, 5, 7},  {1.6f, Type::Money1, 10, 16},
        {1.2f, Type::Money1, 4, 4},   {1.0f, Type::Money1, 7, 7},  {1.2f, Type::Money10, 3, 36},
        {1.8f, Type::Money10, 1, 18}, {2.2f, Type::Money1, 5, 11},
    };
    App::set_is_sound(0);
    for (const Case& c : cases) {
        SCOPED_TRACE("factor " + std::to_string(c.factor) + " x" + std::to_string(c.pickups));
        App::base_money_add = c.factor;
        App::game_get_money = 0;
        // Each row starts without a remainder, such as the 0.8 left by four pick-ups at 1.2, so
        // the rows don't depend on their order.
        game().game_money_fraction = 0.0;
        for (int k = 0; k < c.pickups; ++k) {
            itemAt(hero(), c.type);
            battle.seconds(0.1f);
        }
        EXPECT_EQ(App::game_get_money, c.coins);
        EXPECT_EQ(game().txt_get_hun->text, std::to_string(c.coins));
    }
}

TEST_F(Items, TheExperienceFactorsFractionIsCarriedFromOrbToOrb) {
    struct Case {
        float factor;
        Type type;
        int orbs;
        int exp;  // truncating each orb would pay 1 a small orb below a factor of 2
    };
    // Two Exp10 orbs at 1.15 are worth 11.5 each, so 11 and then 12 are paid, 23 together. Twenty
    // small orbs reach the same 23 from gains of 1.15.
    const Case cases[] = {
        {1.15f, Type::Exp1, 20, 23}, {1.5f, Type::Exp1, 4, 6},   {1.0f, Type::Exp1, 5, 5},
        {1.15f, Type::Exp10, 2, 23}, {1.15f, Type::Book, 1, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("factor " + std::to_string(c.factor) + " x" + std::to_string(c.orbs));
        App::base_exp_add = c.factor;
        game().game_exp = 0;
        game().game_max_exp = 100000;  // no level-up in the way
        game().game_exp_fraction = 0.0;
        for (int k = 0; k < c.orbs; ++k) {
            itemAt(hero(), c.type);
            // Each orb is collected before the next is dropped, so the fraction has to survive
            // between separate pick-ups.
            battle.seconds(0.1f);
        }
        EXPECT_EQ(game().game_exp, c.exp);
    }
}

TEST_F(Items, ANewBattleCarriesNoFractionOfTheLastOnesCoinsOrExperience) {
    App::base_money_add = 1.5f;
    App::base_exp_add = 1.5f;
    itemAt(hero(), Type::Money1);
    itemAt(hero(), Type::Exp1);
    battle.seconds(0.1f);
    ASSERT_EQ(App::game_get_money, 1);
    // Makes sure there is a remainder to clear; otherwise the zero checks after `show()` would
    // prove nothing.
    ASSERT_GT(game().game_exp_fraction, 0.0);
    game().show();
    App::base_money_add = 1.5f;
    EXPECT_EQ(App::game_get_money, 0);
    EXPECT_EQ(game().game_money_fraction, 0.0);
    EXPECT_EQ(game().game_exp_fraction, 0.0);
}

TEST_F(Items, CoinsCountWithoutASoundWhenSoundIsOff) {
    App::set_is_sound(0);
    const int sounds = coinSounds();
    itemAt(hero(), Type::Money1);
    itemAt(hero(), Type::Money10);
    battle.seconds(0.1f);
    EXPECT_EQ(App::game_get_money, 11);
    EXPECT_EQ(coinSounds(), sounds);
}

TEST_F(Items, ABombBlastsAtThePickupRange) {
    App::base_atk_add = 17;
    itemAt(hero(), Type::Bomb);
    battle.seconds(0.1f);
    // The blast is looked for in `sp_layer`, not among the items, and soon enough after the
    // pick-up that it is still there.
    const std::vector<GameObject*> blasts = battle.tagged(*game().sp_layer, "efx");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->localPosition(), pickup().position());
    EXPECT_EQ(blasts[0]->localScale(), (Vec3{1.5f, 1.5f, 1.0f}));
    EXPECT_EQ(blasts[0]->getComponent<EfxDanBomb>()->bomb_atk, 17);
}

TEST_F(Items, AnItemIsCollectedOnceEvenWhenTouchedTwiceInAStep) {
    GameObject& coin = itemAt({9.0f, 5.0f, 0.0f}, Type::Money1);
    RoleGetWide& wide = *pickup().getComponent<RoleGetWide>();
    engine::Collider& collider = *coin.getComponent<engine::Collider>();
    // Both contacts arrive with no step between them. The first only requests the coin's
    // destruction, so the collider is still there for the second, which must pay nothing.
    wide.onTriggerEnter(collider);
    wide.onTriggerEnter(collider);
    EXPECT_EQ(App::game_get_money, 1);
    EXPECT_TRUE(coin.isDestroyRequested());
}

TEST_F(Items, OtherContactsAreIgnored) {
    engine::Collider& collider = *itemAt({9.0f, 5.0f, 0.0f}, Type::Money1).getComponent<engine::Collider>();
    collider.gameObject().setTag("efx");  // the same item, not tagged as one
    pickup().getComponent<RoleGetWide>()->onTriggerEnter(collider);
    EXPECT_EQ(App::game_get_money, 0);
    EXPECT_FALSE(collider.gameObject().isDestroyRequested());
}

TEST_F(Items, AMagnetBringsEveryItemToTheHeroWithinAFifthOfASecond) {
    const Vec3 p0 = game().add_point[0]->position();
    const Vec3 p1 = game().add_point[1]->position();
    const Vec3 p2 = game().add_point[2]->position();
    // Lays a grid of eight columns and five rows across the area spanned by the `add_point`
    // corners. For i = 39 both fractions are 1, which puts the last orb at p1.
    for (int i = 0; i < 40; ++i) {
        const float fx = static_cast<float>(i % 8) / 7.0f;
        const float fy = static_cast<float>(i / 8) / 4.0f;
        itemAt({p0.x + (p1.x - p0.x) * fx, p2.y + (p1.y - p2.y) * fy, 0.0f}, Type::Exp1);
    }
    GameObject* marker = battle.scene().createObject("marker", game().hun_layer);
    marker->setTag("efx");
    marker->setLocalPosition({5.0f, 5.0f, 0.0f});
    battle.steps(1);
    const size_t before = items();
    // Asks for more than 30 rather than all 40, since orbs of the grid may already be gone after
    // the step.
    ASSERT_GT(before, 30u);
    const int level = game().game_level;
    const int exp = game().game_exp;

    game().ui_levelup->gameObject().setActive(true);  // holds the level-ups back, so time runs on
    itemAt(hero(), Type::Magnet);
    battle.steps(1);  // collected
    // The magnet added one item and its own pick-up removed it, so the count is back where it was
    // with the orbs still to arrive.
    EXPECT_EQ(items(), before);
    battle.seconds(0.2f);
    battle.steps(2);  // the last contacts land in the physics step after the flight ends
    EXPECT_EQ(items(), 0u);
    // Experience alone may drop when a level is gained, so the level is weighted by 100: level 2
    // with 4 points counts 204, above level 1 with 90 at 190.
    EXPECT_GT(game().game_level * 100 + game().game_exp, level * 100 + exp) << "the orbs were collected";
    EXPECT_EQ(marker->localPosition(), (Vec3{5.0f, 5.0f, 0.0f})) << "only items are pulled";
}

}  // namespace
