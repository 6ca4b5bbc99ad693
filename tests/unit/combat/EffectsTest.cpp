/*
 * Checks the visible and counted results of hits, deaths, births, drops, bombs, giant hands, heals
 * and the boss bar. The fixture opens a quiet battle for each of its tests, so that what turns up
 * on a layer can be put down to the call under test. A test calls UI_Game, finds the new objects
 * by tag on num_layer, sp_layer or hun_layer, then lets harness time run to see them act and
 * disappear. App's values are static and shared between tests, so a test sets what it depends on
 * or derives its numbers from the current values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/SpItem.h"
#include "combat/EfxDanBomb.h"
#include "combat/ShowJsHand.h"
#include "combat/SpNum.h"
#include "core/App.h"
#include "engine/anim/Armature.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// GoogleTest builds a new fixture for each test, so no battle is shared. The hero keeps his skills
// here, which is why a test that they could disturb switches him off or moves him away.
class Effects : public ::testing::Test {
protected:
    void SetUp() override { openQuietBattle(battle); }

    UI_Game& game() { return battle.game(); }
    // Takes the last object listed, which relies on tagged() keeping creation order. It gives null
    // when there is none, so callers assert before using the result.
    GameObject* newest(const GameObject& layer, const char* tag) {
        const std::vector<GameObject*> all = battle.tagged(layer, tag);
        return all.empty() ? nullptr : all.back();
    }
    // Counts log lines that begin with "play" and the clip's name, whatever follows them. The log
    // keeps growing, so callers compare the count before and after.
    int plays(const engine::AudioSource& source) const {
        const std::string line = "play " + source.clip->name();
        return static_cast<int>(std::count_if(battle.audio.lines().begin(), battle.audio.lines().end(),
                                              [&](const std::string& l) { return l.rfind(line, 0) == 0; }));
    }
    // Items under hun_layer by type.
    // The drops on the ground by kind, those that merged past the ground's cap counted in full.
    std::array<int, SpItem::kTypeCount> itemCounts() {
        std::array<int, SpItem::kTypeCount> counts{};
        for (GameObject* object : battle.tagged(*game().hun_layer, "item")) {
            // A drop already asked to go may still hang under the layer and must not be counted.
            if (object->isDestroyRequested()) continue;
            const SpItem& item = *object->getComponent<SpItem>();
            // One object can stand for several merged drops, so its item_count is added rather
            // than 1.
            counts[static_cast<size_t>(item.item_index)] += item.item_count;
        }
        return counts;
    }

    BattleHarness battle;
};

struct NumberCase {
    int type;
    bool big;
    const char* text;  // nullptr: the template's own
    // When set, the colour must equal the template's and the colour field is not looked at.
    bool ownColour;
    engine::Color colour;
};

TEST_F(Effects, NumbersShowTextAndColourByTypeAndRiseHalfAUnitAboveTheHit) {
    // Types 1 and 10 add a plus sign and their own colour, and type 11 keeps the template's
    // colour. Type 42 has no rule, so both text and colour stay as the template has them.
    const NumberCase cases[] = {
        {0, false, "7", false, {1, 1, 1, 1}},   {1, false, "+7", false, {1, 1, 0, 1}},
        {10, false, "+7", false, {0, 1, 0, 1}}, {11, false, "7", true, {}},
        {42, false, nullptr, true, {}},         {11, true, "250", true, {}},
    };
    // The cases share one battle. Each ends with no number left on the layer, so the next newest()
    // cannot pick up an old one.
    for (const NumberCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.big ? " big" : ""));
        const Vec3 hit{2.0f, 1.0f, 0.0f};
        if (c.big)
            game().addGameBigNum(hit, 250);
        else
            game().addGameNum(hit, 7, c.type);
        GameObject* number = newest(*game().num_layer, "num");
        ASSERT_NE(number, nullptr);
        const engine::Text& label = *number->getComponent<SpNum>()->txt_num;
        const engine::Text& original =
            *(c.big ? game().sp_game_big_num : game().sp_game_num)->getComponent<SpNum>()->txt_num;
        EXPECT_EQ(label.text, c.text ? std::string(c.text) : original.text);
        EXPECT_EQ(label.color, c.ownColour ? original.color : c.colour);
        EXPECT_EQ(label.fontSize, original.fontSize) << "a copy of the right template";
        EXPECT_EQ(number->localPosition(), (Vec3{2.0f, 1.5f, 0.0f}));
        EXPECT_EQ(number->localScale(), (Vec3{1.3f, 1.3f, 1.0f}));

        // The height bounds are loose because only the rise is of interest: from 1.5 it must have
        // gained between 0.1 and 1 unit. The second wait brings the total to 0.54 s, just past the
        // half-second life.
        battle.seconds(0.24f);
        EXPECT_GT(number->localPosition().y, 1.6f);
        EXPECT_LT(number->localPosition().y, 2.5f);
        battle.seconds(0.3f);
        EXPECT_EQ(battle.count(*game().num_layer, "num"), 0u) << "a number lives half a second";
    }
}

TEST_F(Effects, ADeathLeavesTheEffectAboveTheEnemyCountsItAndPlaysTheSoundWhenOn) {
    for (const int sound : {1, 0}) {
        SCOPED_TRACE("sound " + std::to_string(sound));
        App::set_is_sound(sound);
        EnemyGame& enemy = battle.spawnEnemy(0, {3.0f, -2.0f, 0.0f});
        const Vec3 at = enemy.gameObject().position();
        const int killed = game().kill_enemy_num;
        // Kills and sound lines carry over from the first round, so both are checked as
        // differences; sound is 1 or 0 and thus also the number of plays expected.
        const int before = plays(*battle.app().as_dead);

        game().addDead(enemy, 1.0f);

        GameObject* efx = newest(*game().sp_layer, "efx");
        ASSERT_NE(efx, nullptr);
        EXPECT_EQ(efx->localPosition(), (Vec3{at.x, at.y + 0.4f, at.z}));
        EXPECT_EQ(efx->localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
        EXPECT_TRUE(efx->getComponentInChildren<engine::Armature>()->isPlaying());
        EXPECT_EQ(game().kill_enemy_num, killed + 1);
        EXPECT_EQ(plays(*battle.app().as_dead), before + sound);
        // addDead() was called directly on a living enemy, so the test removes it by hand before
        // letting time run.
        enemy.gameObject().destroy();
        battle.seconds(1.0f);
        EXPECT_EQ(battle.count(*game().sp_layer, "efx"), 0u) << "the effect removes itself";
    }
}

TEST_F(Effects, ABossDiesWithAnEffectThreeTimesAsLarge) {
    EnemyGame& boss = battle.spawnEnemy(UI_Game::kBossBase, {4.0f, 0.0f, 0.0f});
    // A hit for exactly the life left goes through the enemy's own death path, which has to choose
    // the larger scale itself.
    boss.addHit(boss.enemy_hp, 0);
    GameObject* efx = newest(*game().sp_layer, "efx");
    ASSERT_NE(efx, nullptr);
    EXPECT_EQ(efx->localScale(), (Vec3{3.0f, 3.0f, 1.0f}));
}

TEST_F(Effects, ABirthEffectMakesItsEnemyWhereItPlayedWhenItEnds) {
    const Vec3 at{5.0f, -3.0f, 0.0f};
    game().addEnemyBorn(0, at);
    ASSERT_EQ(battle.count(*game().hun_layer, "efx"), 1u);
    int frames = 0;
    // The limit of 100 frames turns a birth that never ends into a failed check instead of an
    // endless loop.
    while (battle.count(*game().sp_layer, "game_enemy") == 0 && frames < 100) {
        battle.steps(1);
        ++frames;
    }
    EXPECT_GT(frames, 30) << "not before the birth has played";
    EXPECT_EQ(battle.count(*game().hun_layer, "efx"), 0u);
    const std::vector<GameObject*> enemies = battle.tagged(*game().sp_layer, "game_enemy");
    ASSERT_EQ(enemies.size(), 1u);
    // The tolerance leaves room for a first movement in the frame that made the enemy.
    EXPECT_LT(engine::distance2D(enemies[0]->position(), at), 0.1f);
}

TEST_F(Effects, DropsOverManyDeaths) {
    // Enough deaths for loose bounds on random drops. Books from elites must lie between 160 and
    // 240, around one in two; coins between 20 and 60, around one in ten.
    constexpr int kDeaths = 400;
    EnemyGame& enemy = battle.spawnEnemy(0, {8.0f, 4.0f, 0.0f});  // drops out of the hero's reach
    using T = SpItem::ItemType;
    auto count = [](const std::array<int, SpItem::kTypeCount>& c, T t) { return c[static_cast<size_t>(t)]; };

    for (const bool elite : {true, false}) {
        SCOPED_TRACE(elite ? "elite" : "ordinary");
        for (GameObject* item : battle.tagged(*game().hun_layer, "item"))
            item->destroy();
        // Lets the destroyed drops leave before the next round adds its own.
        battle.steps(1);
        enemy.is_jing_ying = elite;
        // Read again in each round, since the enemy may have moved during the step above.
        const Vec3 at = enemy.gameObject().position();
        // The same living enemy dies 400 times with no frame in between, so nothing is picked up
        // before the count.
        for (int i = 0; i < kDeaths; ++i)
            game().addDead(enemy, 1.0f);

        const auto c = itemCounts();
        EXPECT_EQ(count(c, T::Exp10), elite ? kDeaths : 0);
        EXPECT_EQ(count(c, T::Exp1), elite ? 0 : kDeaths);
        if (elite) {
            EXPECT_GT(count(c, T::Book), kDeaths * 40 / 100);
            EXPECT_LT(count(c, T::Book), kDeaths * 60 / 100);
        } else {
            EXPECT_EQ(count(c, T::Book), 0);
        }
        EXPECT_GT(count(c, T::Money1), kDeaths * 5 / 100) << "about one death in ten drops a coin";
        EXPECT_LT(count(c, T::Money1), kDeaths * 15 / 100);
        // Larger coins, magnets and bombs must not come from these deaths, elite or ordinary.
        EXPECT_EQ(count(c, T::Money10) + count(c, T::Magnet) + count(c, T::Bomb), 0);
        for (GameObject* item : battle.tagged(*game().hun_layer, "item")) {
            EXPECT_LE(std::abs(item->localPosition().x - at.x), 0.5f);
            EXPECT_LE(std::abs(item->localPosition().y - at.y), 0.5f);
        }
    }
}

// The rule is a static function of the draw, so it is tested without a battle.
TEST(CoinDrop, ADrawBelowTenTimesTheDropFactorDropsACoin) {
    struct Case {
        float factor;
        int draw;
        bool drops;
    };
    // The comparison is strict: factor 1 makes the limit 10, so draw 9 drops and 10 does not.
    // Factor 1.25 makes it 12.5, so 12 still drops and 13 does not; factor 0 drops nothing even on
    // draw 0.
    const Case cases[] = {
        {1.0f, 0, true},    {1.0f, 9, true},  {1.0f, 10, false}, {1.25f, 12, true},
        {1.25f, 13, false}, {1.5f, 14, true}, {1.5f, 15, false}, {0.0f, 0, false},
    };
    // The factor is a static shared with other tests, so it is put back at the end.
    const float saved = App::base_drop_add;
    for (const Case& c : cases) {
        App::base_drop_add = c.factor;
        EXPECT_EQ(UI_Game::dropsCoin(c.draw), c.drops) << "factor " << c.factor << " draw " << c.draw;
    }
    App::base_drop_add = saved;
}

TEST_F(Effects, ABombBlastsAtThreeFifthsOfItsScaleAndHitsEveryTouchingEnemyOnce) {
    battle.hero().setEnabled(false);  // no skills of its own in the way
    battle.placeHero({-12.0f, 0.0f, 0.0f});
    EnemyGame& near0 = battle.spawnEnemy(0, {2.0f, 0.0f, 0.0f});
    EnemyGame& near1 = battle.spawnEnemy(0, {2.4f, 0.4f, 0.0f});
    EnemyGame& far = battle.spawnEnemy(0, {9.0f, 0.0f, 0.0f});
    const int hp = near0.enemy_hp;
    const int farHp = far.enemy_hp;
    // The near enemies must survive the blast, or their remaining life could not be compared.
    ASSERT_GT(hp, 3);

    // A scale of 2.5 gives a bomb of 2.5 * 0.6 = 1.5. Its centre lies midway between the two near
    // enemies and almost 7 units from the far one.
    game().addDanBomb({2.2f, 0.2f, 0.0f}, 3, 2.5f);
    GameObject* bomb = newest(*game().sp_layer, "efx");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->localScale(), (Vec3{1.5f, 1.5f, 1.0f}));
    EXPECT_EQ(bomb->getComponent<EfxDanBomb>()->bomb_atk, 3);

    battle.seconds(0.5f);
    EXPECT_EQ(near0.enemy_hp, hp - 3);
    EXPECT_EQ(near1.enemy_hp, hp - 3);
    EXPECT_EQ(far.enemy_hp, farHp);
    battle.seconds(0.5f);
    EXPECT_EQ(battle.count(*game().sp_layer, "efx"), 0u) << "gone when its blast has played";
    // Checked again after the effect has gone: a bomb that struck on several frames of contact
    // would have taken more than 3.
    EXPECT_EQ(near0.enemy_hp, hp - 3);
}

TEST_F(Effects, GiantHandsStrikeTwoSecondsAfterTheirMarkers) {
    battle.placeHero({-30.0f, -30.0f, 0.0f});  // out of every hand's way
    // Three points bound the area: the first gives the left edge, the second the right and top
    // edges, the third the bottom.
    const Vec3 p0 = game().add_point[0]->position();
    const Vec3 p1 = game().add_point[1]->position();
    const Vec3 p2 = game().add_point[2]->position();

    game().addShowJsHand(9);
    const std::vector<GameObject*> markers = battle.tagged(*game().hun_layer, "js_hand");
    ASSERT_EQ(markers.size(), 8u);
    // Positions are copied because the markers are gone by the time the hands are compared with
    // them.
    std::vector<Vec3> spots;
    for (GameObject* marker : markers) {
        const Vec3 p = marker->localPosition();
        EXPECT_GE(p.x, p0.x);
        EXPECT_LE(p.x, p1.x);
        EXPECT_GE(p.y, p2.y);
        EXPECT_LE(p.y, p1.y);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_EQ(marker->getComponent<ShowJsHand>()->hand_atk, 9);
        spots.push_back(p);
    }

    // The checks at 1.9 s and 2.1 s bracket the two-second delay from both sides.
    battle.seconds(1.9f);
    EXPECT_EQ(battle.count(*game().hun_layer, "js_hand"), 8u);
    EXPECT_EQ(battle.count(*game().sp_layer, "js_hand"), 0u);
    battle.seconds(0.2f);
    EXPECT_EQ(battle.count(*game().hun_layer, "js_hand"), 0u);
    const std::vector<GameObject*> hands = battle.tagged(*game().sp_layer, "js_hand");
    ASSERT_EQ(hands.size(), 8u);
    // Hands are expected in the order of their markers, each exactly on its marker's spot.
    for (size_t i = 0; i < hands.size(); ++i)
        EXPECT_EQ(hands[i]->localPosition(), spots[i]);
    battle.seconds(1.2f);
    EXPECT_EQ(battle.count(*game().sp_layer, "js_hand"), 0u) << "a hand goes when it has struck";
}

TEST_F(Effects, AHeroUnderTwoHandsTakesTwoHits) {
    const Vec3 hero = battle.hero().gameObject().position();
    // Defence is subtracted from the attack, so adding it here leaves 4 whatever its current
    // value.
    const int atk = App::base_def_add + 4;  // 4 life a hit
    ASSERT_GT(App::base_hp_add, 8);

    game().addSpsHand(hero, atk);
    game().addSpsHand({hero.x + 0.2f, hero.y, hero.z}, atk);
    // Too far away to touch him: the first two hands take 2 * 4 = 8, and a hit from this one would
    // make it 12.
    game().addSpsHand({hero.x + 8.0f, hero.y, hero.z}, atk);
    battle.seconds(0.6f);
    EXPECT_EQ(App::game_del_hp, 8);
}

TEST_F(Effects, TheHealRestoresTheWholeLifeAndPlaysTheHealEffect) {
    // Leaves him one point of life. The dealUI() call then writes that to the label, so the full
    // text checked below can only come from the heal.
    App::game_del_hp = App::base_hp_add - 1;
    game().dealUI();
    game().addJiaxueNum();
    EXPECT_EQ(App::game_del_hp, 0);
    EXPECT_EQ(game().txt_role_hp->text,
              std::to_string(App::base_hp_add) + "/ " + std::to_string(App::base_hp_add));
    EXPECT_TRUE(battle.hero().jiaxue_efx->gameObject().activeSelf());
    EXPECT_EQ(battle.count(*game().num_layer, "num"), 0u) << "a heal shows no number";
}

TEST_F(Effects, TheBossBarShowsTheBossLifeAsAFraction) {
    EnemyGame& boss = battle.spawnEnemy(UI_Game::kBossBase, {4.0f, 0.0f, 0.0f});
    // Hidden first, so that the check below proves dealBossHp() brings the bar up. The fill is
    // then 100 / 400 = 0.25.
    game().img_boss_hp->setActive(false);
    boss.enemy_max_hp = 400;
    boss.enemy_hp = 100;
    game().dealBossHp(boss);
    EXPECT_TRUE(game().img_boss_hp->activeSelf());
    EXPECT_FLOAT_EQ(game().game_boss_hp->fillAmount, 0.25f);
}

}  // namespace
