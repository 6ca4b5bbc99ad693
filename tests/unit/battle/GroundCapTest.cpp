#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/GroundCap.h"
#include "battle/SpItem.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "skills/UI_LevelUp.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using Type = SpItem::ItemType;

constexpr size_t kKinds = SpItem::kTypeCount;

// The `i`th point of a spiral between `inner` and `outer` units from the origin, so that no two drops
// lie on one spot.
Vec3 spiral(int i, float inner, float outer, int of) {
    const float r = inner + (outer - inner) * static_cast<float>(i) / static_cast<float>(of);
    const float a = static_cast<float>(i) * 2.4f;
    return {r * std::cos(a), r * std::sin(a), 0.0f};
}

class Ground : public ::testing::Test {
protected:
    void SetUp() override {
        openQuietBattle(battle);
        battle.hero().setEnabled(false);  // stands still at the origin, out of reach of the drops
        battle.placeHero({0.0f, 0.0f, 0.0f});
        battle.steps(1);
    }

    UI_Game& game() { return battle.game(); }
    void drop(Type type, int count, float inner, float outer) {
        for (int i = 0; i < count; ++i)
            game().addItem(spiral(i, inner, outer, count), type);
    }
    std::vector<SpItem*> lying() {
        std::vector<SpItem*> out;
        for (GameObject* object : battle.tagged(*game().hun_layer, "item"))
            if (!object->isDestroyRequested()) out.push_back(object->getComponent<SpItem>());
        return out;
    }
    // What the items on the ground stand for, by kind.
    std::array<int, kKinds> heldByKind() {
        std::array<int, kKinds> held{};
        for (const SpItem* item : lying())
            held[static_cast<size_t>(item->item_index)] += item->item_count;
        return held;
    }
    // A Type item at `at` that stands for `count` of its kind, merged as the cap merges.
    SpItem& merged(Type type, int count, Vec3 at) {
        game().addItem(at, type);
        SpItem* kept = lying().back();
        for (int i = 1; i < count; ++i) {
            game().addItem(at, type);
            lying().back()->absorb(*kept);
            kept = lying().back();
        }
        return *kept;
    }

    BattleHarness battle;
};

TEST_F(Ground, PastTheCapTheFarthestOrbsAndCoinsMergeKindByKindAndTheRestStay) {
    // Farthest of all, the items that never merge; then the far orbs and coins; the near orbs.
    drop(Type::Magnet, 10, 30.0f, 34.0f);
    drop(Type::Bomb, 10, 30.0f, 34.0f);
    drop(Type::Book, 10, 30.0f, 34.0f);
    drop(Type::Exp1, 60, 15.0f, 25.0f);
    drop(Type::Exp10, 30, 15.0f, 25.0f);
    drop(Type::Money1, 30, 15.0f, 25.0f);
    drop(Type::Exp1, 150, 3.0f, 6.0f);
    battle.steps(1);
    ASSERT_EQ(lying().size(), GroundCap::kCap);
    for (const SpItem* item : lying())
        ASSERT_EQ(item->item_count, 1) << "nothing merges at the cap itself";

    game().addItem({20.0f, 0.0f, 0.0f}, Type::Exp1);
    battle.steps(1);

    const std::vector<SpItem*> left = lying();
    EXPECT_EQ(left.size(), GroundCap::kTarget);
    const std::array<int, kKinds> held = heldByKind();
    EXPECT_EQ(held[static_cast<size_t>(Type::Exp1)], 211) << "no experience is lost";
    EXPECT_EQ(held[static_cast<size_t>(Type::Exp10)], 30);
    EXPECT_EQ(held[static_cast<size_t>(Type::Money1)], 30) << "no coin is lost";
    int near = 0;
    int mergedOrbs = 0;
    for (const SpItem* item : left) {
        const float distance = item->gameObject().position().xy().length();
        SCOPED_TRACE("a type " + std::to_string(static_cast<int>(item->item_index)) + " item " +
                     std::to_string(distance) + " units off");
        if (!SpItem::isMergeable(item->item_index)) {
            EXPECT_EQ(item->item_count, 1);
        }
        if (distance < 7.0f) {
            ++near;
            EXPECT_EQ(item->item_count, 1) << "the nearest are untouched";
        }
        const bool isMerged = item->item_count > 1;
        mergedOrbs += isMerged ? 1 : 0;
        EXPECT_EQ(item->img_merged->activeSelf(), isMerged) << "a merged item wears its halo";
        EXPECT_EQ(item->gameObject().localScale().x > 1.0f, isMerged) << "and is drawn larger";
    }
    EXPECT_EQ(near, 150);
    EXPECT_EQ(mergedOrbs, 3) << "one item of each kind merged";
    EXPECT_EQ(lying().size() - static_cast<size_t>(near), 50u)
        << "the ten of each kind that never merge, the three merged and the far ones left";
}

TEST_F(Ground, TheGroundNeverHoldsMoreThanTheCapWhilePickUpsTakeSomeOfIt) {
    constexpr int kDrops = 800;
    int far = 0;
    for (int i = 0; i < kDrops; ++i) {
        // Every fifth drop falls at the hero's feet and is picked up in the next step; the rest lie.
        if (i % 5 == 0) {
            game().addItem(battle.hero().gameObject().position(), Type::Money1);
        } else {
            game().addItem(spiral(far++, 10.0f, 30.0f, kDrops), Type::Exp1);
        }
        battle.steps(1);
        ASSERT_LE(lying().size(), GroundCap::kCap) << "after drop " << i;
    }
    EXPECT_EQ(App::game_get_money, kDrops / 5);
    EXPECT_EQ(heldByKind()[static_cast<size_t>(Type::Exp1)], far);
}

TEST_F(Ground, ItemsThatNeverMergeMayHoldTheGroundAboveTheCapWhileOrbsStillMerge) {
    drop(Type::Book, static_cast<int>(GroundCap::kCap) + 20, 10.0f, 30.0f);
    drop(Type::Exp1, 100, 10.0f, 30.0f);
    battle.steps(1);
    const std::array<int, kKinds> held = heldByKind();
    EXPECT_EQ(held[static_cast<size_t>(Type::Book)], static_cast<int>(GroundCap::kCap) + 20);
    EXPECT_EQ(held[static_cast<size_t>(Type::Exp1)], 100);
    EXPECT_LT(lying().size(), GroundCap::kCap + 20 + 50) << "most of the orbs merged";
}

TEST_F(Ground, AMergedItemPicksUpForEverythingItStandsFor) {
    struct Case {
        Type type;
        int count;
        float factor;  // base_exp_add and base_money_add
        int level, exp, max;
        size_t choices;  // level-up choices waiting to open
        int coins;
    };
    const Case cases[] = {
        // Twelve gains of 1.5, the halves carried (1, 2, 1, 2, ...): 6 fill level 1's 5, 6 level 2's 6,
        // and 6 are left of 7; one gain of 18 would have raised one level only.
        {Type::Exp1, 12, 1.5f, 2, 6, 7, 2, 0},
        // Five gains of 10 with 5, 6, 7, 8 and 9 to go: a level each, as five orbs picked one by one.
        {Type::Exp10, 5, 1.0f, 5, 0, 10, 5, 0},
        {Type::Money1, 40, 1.5f, 0, 0, 5, 0, 60},  // forty coins of 1.5, the halves carried
        {Type::Money10, 3, 1.5f, 0, 0, 5, 0, 45},
    };
    App::set_is_sound(1);
    const std::string coinSound = "play " + App::Instance()->as_get_money->clip->name();
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)));
        game().dealExp(0, 0);
        App::game_get_money = 0;
        game().game_money_fraction = 0.0;
        game().game_exp_fraction = 0.0;
        App::base_exp_add = c.factor;
        App::base_money_add = c.factor;
        game().ui_levelup->gameObject().setActive(true);  // the choices wait, so time runs on
        const size_t idle = battle.scene().sequences().count();
        battle.audio.clearLines();

        SpItem& item = merged(c.type, c.count, {8.0f, 4.0f, 0.0f});
        ASSERT_EQ(item.item_count, c.count);
        item.gameObject().setLocalPosition(battle.hero().gameObject().position());
        battle.seconds(0.1f);

        EXPECT_TRUE(lying().empty());
        EXPECT_EQ(game().game_level, c.level);
        EXPECT_EQ(game().game_exp, c.exp);
        EXPECT_EQ(game().game_max_exp, c.max);
        EXPECT_EQ(battle.scene().sequences().count(), idle + c.choices);
        EXPECT_EQ(App::game_get_money, c.coins);
        size_t sounds = 0;
        for (const std::string& line : battle.audio.lines())
            sounds += line.rfind(coinSound, 0) == 0 ? 1 : 0;
        EXPECT_EQ(sounds, c.coins > 0 ? 1u : 0u) << "one pick-up, one sound";
    }
}

}  // namespace

// The benchmark's own limits: its whole load lies on the ground, and past them the cap merges as ever.
TEST_F(Ground, RaisedLimitsLeaveTheirLoadLyingAndMergePastIt) {
    constexpr size_t kRaised = 2000;
    game().groundCap().setLimits({kRaised, kRaised - 500});
    drop(Type::Exp1, static_cast<int>(kRaised), 10.0f, 30.0f);
    battle.steps(1);
    EXPECT_EQ(lying().size(), kRaised);
    drop(Type::Exp1, 1, 5.0f, 5.0f);
    battle.steps(1);
    EXPECT_EQ(lying().size(), kRaised - 500);
    EXPECT_EQ(heldByKind()[static_cast<size_t>(Type::Exp1)], static_cast<int>(kRaised) + 1);
}
