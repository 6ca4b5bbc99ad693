/*
 * Checks the hero's life, protection, movement and skill visuals by driving a real SpRole in a
 * quiet battle. A test puts skills into the shared SkillManager list, lets initGameSkill turn them
 * into App's static factors and the hero's own layers, then steps the battle and reads the result.
 * Because those factors are recomputed from scratch on each such call, values a test sets by hand
 * last until the next learn. Time runs in steps of 0.02 s, so 50 steps make a second, and timers
 * are probed shortly before and after their end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "combat/BulletGame.h"
#include "combat/Efx.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "engine/anim/Armature.h"
#include "engine/ui/Text.h"
#include "skills/SkillManager.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class SpRoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        openQuietBattle(battle);
        // Nothing learned: no skill fires or changes a factor unless a test teaches it.
        SkillManager::Instance()->game_skill_list.clear();
        hero().initGameSkill();
    }
    // Lets go of the stick while the battle still exists, since the override holds until it is
    // replaced.
    void TearDown() override { stick(std::nullopt); }

    SpRole& hero() { return battle.hero(); }
    UI_Game& game() { return battle.game(); }

    // Recomputing the skills also rewrites base_hp_add and base_def_add, so a test that needs
    // fixed life calls life() after this.
    void learn(int index, std::array<float, 4> values) {
        teachSkill(index, values);
        hero().initGameSkill();
    }
    // The total holds more than the base value, so the base is shifted by the missing difference:
    // with base 10 and total 14, asking for 30 sets the base to 26. This needs the total to follow
    // the base one for one.
    void setAttribute(int index, int total) {
        App::setBaseRoleValue(index, App::getBaseRoleValue(index) + total - App::getTotalValue(index));
    }
    // The joystick reads its input in the frame update, so the next step sees it.
    void stick(std::optional<Vec2> axes) {
        battle.scene().input().setJoystickOverride(axes);
        // Letting go takes no step, so the caller has to step the battle before the hero reacts.
        if (axes) battle.steps(1);
    }
    // Children already marked for destruction can still be attached, so they are skipped;
    // otherwise an effect that has ended would be counted.
    int hitEffects() {
        int count = 0;
        for (GameObject* child : hero().gameObject().children())
            if (!child->isDestroyRequested() && child->getComponent<Efx>()) ++count;
        return count;
    }
    // Full life of `max` with `defence`, nothing lost.
    void life(int max, int defence) {
        App::base_hp_add = max;
        App::base_def_add = defence;
        App::game_del_hp = 0;
    }

    BattleHarness battle;
};

TEST_F(SpRoleTest, AHitCostsAttackLessDefenceAndAtLeastOne) {
    // 30 against 25 costs 5; 25 against 25 would cost 0 and 10 against 25 would cost -15, and both
    // are raised to 1.
    const struct {
        int atk;
        int def;
        int lost;
    } cases[] = {{10, 25, 1}, {30, 25, 5}, {25, 25, 1}, {40, 0, 40}};
    for (const auto& c : cases) {
        life(100, c.def);
        const int effects = hitEffects();
        hero().beAttack(c.atk, 0);
        EXPECT_EQ(App::game_del_hp, c.lost) << c.atk << " vs " << c.def;
        EXPECT_EQ(hitEffects(), effects + 1);
    }
    // The newest effect is the last child; it sits 0.3 above the hero's origin.
    GameObject* effect = hero().gameObject().child(hero().gameObject().childCount() - 1);
    EXPECT_EQ(effect->localPosition(), (Vec3{0.0f, 0.3f, 0.0f}));
    EXPECT_FALSE(hero().is_poision);
}

TEST_F(SpRoleTest, TheLastLifeLosesTheBattleOnce) {
    life(100, 0);
    // With 3 life left, a hit of 10 would bring the loss to 107; it has to stop at the full 100,
    // so the label shows 0 and not a negative number.
    App::game_del_hp = 97;
    hero().beAttack(10, 0);
    EXPECT_EQ(App::game_del_hp, 100);
    EXPECT_EQ(game().txt_role_hp->text, "0/ 100");
    EXPECT_EQ(game().game_is_win, UI_Game::WinType::Lose);
    EXPECT_EQ(game().counter_win, 0.0f);

    // A marker value: declaring the defeat a second time would set the counter back to 0. The hit
    // itself still shows its effect.
    game().counter_win = 0.5f;
    const int effects = hitEffects();
    hero().beAttack(10, 0);
    EXPECT_EQ(App::game_del_hp, 100);
    EXPECT_EQ(game().counter_win, 0.5f);  // the fall is not declared again
    EXPECT_EQ(hitEffects(), effects + 1);
}

TEST_F(SpRoleTest, APoisonHitMarksTheHeroForOneSecond) {
    life(1000, 0);
    hero().beAttack(5, 1);
    EXPECT_TRUE(hero().is_poision);
    EXPECT_EQ(App::game_del_hp, 5);
    // 48 steps are 0.96 s, just short of the end of the mark.
    battle.steps(48);
    EXPECT_TRUE(hero().is_poision);
    hero().beAttack(5, 0);  // an ordinary hit lands regardless of the mark
    EXPECT_EQ(App::game_del_hp, 10);
    EXPECT_TRUE(hero().is_poision);
    // 52 steps since the poison hit. Had the ordinary hit in between restarted the second, the
    // mark would still be there.
    battle.steps(4);
    EXPECT_FALSE(hero().is_poision);
    EXPECT_EQ(hero().counter_poision, 0.0f);
}

TEST_F(SpRoleTest, InvincibilityIgnoresHitsWithoutATraceUntilItEnds) {
    // Learned before life() is called, because learning recomputes the life and defence set there.
    learn(8, {3.0f, 1000.0f, 0.0f, 0.0f});
    life(100, 0);
    hero().makeWuDi(0.5f);
    EXPECT_TRUE(hero().img_wudi->activeSelf());
    const int effects = hitEffects();
    hero().beAttack(50, 1);
    EXPECT_EQ(App::game_del_hp, 0);
    EXPECT_FALSE(hero().is_poision);
    EXPECT_EQ(hitEffects(), effects);

    // 0.5 s are 25 steps, so protection must hold after 24 and be gone after 26.
    battle.steps(24);
    EXPECT_EQ(hero().wudi_state, 1);
    battle.steps(2);
    EXPECT_EQ(hero().wudi_state, 0);
    EXPECT_EQ(hero().wudi_time, 0.0f);
    EXPECT_FALSE(hero().img_wudi->activeSelf());
    hero().beAttack(50, 0);
    EXPECT_EQ(App::game_del_hp, 50);
}

TEST_F(SpRoleTest, AReviveRestoresTheFightAndProtectsForTwoSeconds) {
    life(100, 0);
    battle.placeHero({2.0f, 1.0f, 0.0f});
    hero().beAttack(100, 0);
    ASSERT_EQ(game().game_is_win, UI_Game::WinType::Lose);
    hero().makeRelive();
    EXPECT_EQ(game().game_is_win, UI_Game::WinType::None);
    EXPECT_EQ(App::game_del_hp, 0);
    EXPECT_EQ(game().txt_role_hp->text, "100/ 100");
    EXPECT_EQ(hero().can_relive, 1);
    EXPECT_EQ(hero().gameObject().position(), (Vec3{2.0f, 1.0f, 0.0f}));

    // The 2 s of protection are probed at 1.9 s and again at 2.1 s. The first hit is a poison one,
    // to show that the mark is refused along with the damage.
    battle.seconds(1.9f);
    const int effects = hitEffects();
    hero().beAttack(50, 1);
    EXPECT_EQ(App::game_del_hp, 0);
    EXPECT_FALSE(hero().is_poision);
    EXPECT_EQ(hitEffects(), effects);
    battle.seconds(0.2f);
    hero().beAttack(50, 0);
    EXPECT_EQ(App::game_del_hp, 50);
}

TEST_F(SpRoleTest, WalkingSpeedComesFromAgilityAndIsCapped) {
    // Speed is agility / 10, raised by the skill's percentage and capped at 6: 30 with 50 % gives
    // 3 * 1.5 = 4.5, while 50 with 50 % gives 7.5 and is cut to 6.
    const struct {
        int agility;
        float moveSkill;  // 0: not learned
        float speed;      // units per second
    } cases[] = {{45, 0.0f, 4.5f}, {90, 0.0f, 6.0f}, {30, 50.0f, 4.5f}, {50, 50.0f, 6.0f}};
    for (const auto& c : cases) {
        // Skill 103 from an earlier row would otherwise stay learned and speed up the next one.
        SkillManager::Instance()->game_skill_list.clear();
        setAttribute(3, c.agility);
        if (c.moveSkill > 0.0f)
            learn(103, {c.moveSkill, 0.0f, 0.0f, 0.0f});
        else
            hero().initGameSkill();
        battle.placeHero({});
        stick(Vec2{0.6f, -0.8f});
        // Read after stick(), which has already taken a step. The stick's axes have length 1, so
        // 50 steps, one second, cover exactly the speed: 4.5 gives 2.7 right and 3.6 down.
        const Vec3 from = hero().gameObject().position();
        battle.steps(50);
        const Vec3 moved = hero().gameObject().position() - from;
        EXPECT_NEAR(moved.x, 0.6f * c.speed, 1e-3f) << c.agility << " " << c.moveSkill;
        EXPECT_NEAR(moved.y, -0.8f * c.speed, 1e-3f) << c.agility << " " << c.moveSkill;
    }
}

TEST_F(SpRoleTest, TheStickTurnsTheHeroAndPicksTheAnimation) {
    setAttribute(3, 30);
    hero().initGameSkill();
    const engine::Armature& body = *hero().sp_efx;
    stick(Vec2{-0.2f, 0.1f});
    battle.steps(1);
    EXPECT_TRUE(hero().isFacingLeft());
    EXPECT_EQ(hero().act_index, 0);
    EXPECT_EQ(body.currentAnimation(), "xz");

    stick(Vec2{0.0f, 1.0f});
    const Vec3 from = hero().gameObject().position();
    battle.steps(1);
    EXPECT_FALSE(hero().isFacingLeft());  // x of exactly 0 faces right
    // Agility 30 walks 3 units per second, which is 0.06 in one step.
    EXPECT_NEAR(hero().gameObject().position().y - from.y, 0.02f * 3.0f, 1e-5f);
    EXPECT_EQ(hero().gameObject().position().x, from.x);
    EXPECT_EQ(body.currentAnimation(), "xz");

    stick(std::nullopt);
    // Two steps: the joystick notices the release in the first, and the hero acts on it in the
    // next.
    battle.steps(2);
    EXPECT_EQ(hero().act_index, 10);
    EXPECT_EQ(body.currentAnimation(), "dj");
}

TEST_F(SpRoleTest, ADecidedBattleStandsTheHeroStill) {
    life(100, 0);
    hero().beAttack(5, 1);
    hero().makeWuDi(0.1f);
    learn(8, {3.0f, 1000.0f, 0.0f, 0.0f});
    game().game_is_win = UI_Game::WinType::Win;
    stick(Vec2{1.0f, 0.0f});
    const Vec3 from = hero().gameObject().position();
    // The battle is already decided here, so the counter must keep this value over all 20 steps.
    const float poison = hero().counter_poision;
    battle.steps(20);
    EXPECT_EQ(hero().gameObject().position(), from);
    EXPECT_EQ(hero().act_index, 10);
    EXPECT_EQ(hero().sp_efx->currentAnimation(), "dj");
    EXPECT_EQ(hero().counter_poision, poison);
    EXPECT_EQ(hero().counter_wudi, 0.0f);
    // 0.1 s of protection would have run out after 5 steps; it is still on because its counter
    // stands still too.
    EXPECT_EQ(hero().wudi_state, 1);
}

TEST_F(SpRoleTest, BaseSkillsSetTheirFactorsFromScratch) {
    // The fixture has learned nothing, so the totals of attributes 0, 1 and 2 are the plain
    // starting values for life, defence and attack.
    const int life0 = App::getTotalValue(0), inner = App::getTotalValue(1), attack = App::getTotalValue(2);
    EXPECT_EQ(App::base_hp_add, life0);
    EXPECT_EQ(App::base_def_add, inner);
    EXPECT_EQ(App::base_atk_add, attack);
    EXPECT_EQ(App::base_atk_speed, 1.0f);
    const struct {
        // The first seven skills but 102 are percentages, so 25 gives a factor of 1.25. Skills
        // 102, 107 and 108 add whole points, and fractions are dropped: 7.9 adds 7 and 5.5 adds 5.
        int skill;
        float value;
    } learned[] = {{100, 25.0f}, {101, 40.0f}, {102, 7.9f},  {103, 10.0f}, {104, 15.0f},
                   {105, 50.0f}, {106, 30.0f}, {107, 50.0f}, {108, 5.5f}};
    for (const auto& l : learned)
        learn(l.skill, {l.value, 0.0f, 0.0f, 0.0f});
    hero().initGameSkill();  // again: nothing accumulates
    EXPECT_FLOAT_EQ(App::base_atk_speed, 1.25f);
    EXPECT_FLOAT_EQ(App::base_money_add, 1.4f);
    EXPECT_EQ(App::base_atk_add, attack + 7);
    EXPECT_FLOAT_EQ(App::base_move_add, 1.1f);
    EXPECT_FLOAT_EQ(App::base_exp_add, 1.15f);
    EXPECT_FLOAT_EQ(App::base_wide_add, 1.5f);
    EXPECT_FLOAT_EQ(App::base_drop_add, 1.3f);
    EXPECT_EQ(App::base_hp_add, life0 + 50);
    EXPECT_EQ(App::base_def_add, inner + 5);
}

TEST_F(SpRoleTest, MoreLifeShowsAtOnceAndLostLifeStaysLost) {
    const int max = App::getTotalValue(0);
    // The loss is stored apart from the maximum, so 50 more life with 30 lost leaves max + 50 - 30
    // = max + 20 on the label.
    App::game_del_hp = 30;
    learn(107, {50.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(App::base_hp_add, max + 50);
    EXPECT_EQ(App::game_del_hp, 30);
    EXPECT_EQ(game().txt_role_hp->text, std::to_string(max + 20) + "/ " + std::to_string(max + 50));
}

TEST_F(SpRoleTest, TheRingShowsItsBladesAndTakesTurnsShownAndHidden) {
    learn(100, {25.0f, 0.0f, 0.0f, 0.0f});
    // A stale value on purpose: the blades must take the attack after it has been recomputed, not
    // this 0.
    App::base_atk_add = 0;
    learn(4, {3.0f, 5.0f, 0.0f, 0.0f});  // 5 s / 1.25 = 4 s each phase
    const GameObject& ring = *hero().atk4_layer;
    ASSERT_TRUE(ring.activeSelf());
    for (size_t i = 0; i < hero().sp_bullet_atk4.size(); ++i) {
        const GameObject& blade = *hero().sp_bullet_atk4[i];
        EXPECT_EQ(blade.activeSelf(), i < 3) << i;
        if (i >= 3) continue;
        const BulletGame& bullet = *blade.getComponent<BulletGame>();
        EXPECT_TRUE(bullet.bullet_us);
        EXPECT_EQ(bullet.bullet_atk, App::base_atk_add) << "the factor as just computed";
        EXPECT_NE(bullet.bullet_atk, 0);
    }

    battle.seconds(1.0f);
    // 50 steps of 3 degrees make 150; clockwise is negative.
    EXPECT_FLOAT_EQ(ring.localRotation(), -150.0f);  // 3 degrees clockwise per step
    // With 4 s phases the ring switches at 4, 8 and 12 s, and each switch is probed 0.1 s before
    // and after. Times count from the learning of the ring, hence the waits of p.at - now.
    const struct {
        float at;
        bool shown;
    } phases[] = {{3.9f, true}, {4.1f, false}, {7.9f, false}, {8.1f, true}, {11.9f, true}, {12.1f, false}};
    float now = 1.0f;
    for (const auto& p : phases) {
        battle.seconds(p.at - now);
        now = p.at;
        EXPECT_EQ(ring.activeSelf(), p.shown) << p.at;
    }

    learn(102, {10.0f, 0.0f, 0.0f, 0.0f});  // a level-up while hidden keeps the ring hidden
    EXPECT_FALSE(ring.activeSelf());
    // Hidden blades must still receive the new attack, or they would come back with the old one.
    EXPECT_EQ(hero().sp_bullet_atk4[0]->getComponent<BulletGame>()->bullet_atk, App::base_atk_add);
}

TEST_F(SpRoleTest, TheRingTurnsForEverWithoutAnOffTime) {
    // The second value, the off time, is 0 here, so the ring has no hidden phase. 20 blades are
    // asked for to go past the number that exist.
    learn(4, {20.0f, 0.0f, 0.0f, 0.0f});
    battle.seconds(10.0f);
    EXPECT_TRUE(hero().atk4_layer->activeSelf());
    for (const auto& blade : hero().sp_bullet_atk4)
        EXPECT_TRUE(blade->activeSelf());  // more than there are shows all
}

TEST_F(SpRoleTest, FlamesFollowTheirCountLengthAndFacing) {
    const auto& flames = hero().sp_fire;
    ASSERT_GE(flames.size(), 2u);
    // The first value is the number of flames, the second their length in percent: 150 stretches x
    // to 1.5 and leaves y and z at 1.
    learn(3, {1.0f, 150.0f, 0.0f, 0.0f});
    EXPECT_TRUE(hero().fire_layer->activeSelf());
    EXPECT_TRUE(flames[0]->activeSelf());
    EXPECT_FALSE(flames[1]->activeSelf());
    EXPECT_EQ(flames[0]->localScale(), (Vec3{1.5f, 1.0f, 1.0f}));

    learn(3, {2.0f, 200.0f, 0.0f, 0.0f});
    EXPECT_TRUE(flames[1]->activeSelf());
    EXPECT_EQ(flames[1]->localScale(), (Vec3{2.0f, 1.0f, 1.0f}));

    stick(Vec2{-1.0f, 0.0f});
    battle.steps(2);  // the flames follow the facing of the step before
    EXPECT_EQ(hero().fire_layer->localScale(), (Vec3{-1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(hero().fire_layer->localRotation(), 0.0f);
    stick(Vec2{1.0f, 0.0f});
    battle.steps(2);
    EXPECT_EQ(hero().fire_layer->localScale(), (Vec3{1.0f, 1.0f, 1.0f}));

    // Turning left first mirrors the layer, so the test can show that circling flames drop the
    // mirroring and turn instead.
    stick(Vec2{-1.0f, 0.0f});
    learn(3, {2.0f, 200.0f, 1.0f, 0.0f});  // circling
    battle.steps(10);
    EXPECT_EQ(hero().fire_layer->localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    // 10 steps of 2 degrees clockwise.
    EXPECT_FLOAT_EQ(hero().fire_layer->localRotation(), -20.0f);
}

TEST_F(SpRoleTest, TheAuraTakesItsSize) {
    learn(7, {240.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(hero().atk7_layer->activeSelf());
    // The size is a percentage: 240 scales x and y to 2.4, while z stays 1.
    EXPECT_EQ(hero().sp_area->localScale(), (Vec3{2.4f, 2.4f, 1.0f}));
}

TEST_F(SpRoleTest, TheHealEffectShowsUntilItsAnimationEnds) {
    GameObject& heal = hero().jiaxue_efx->gameObject();
    hero().makeJiaxue();
    EXPECT_TRUE(heal.activeSelf());
    EXPECT_EQ(hero().jiaxue_efx->currentAnimation(), "jiaxue");
    // Long enough for the animation to finish and hide the effect by itself.
    battle.seconds(5.0f);
    EXPECT_FALSE(heal.activeSelf());

    hero().efxActOver("dj");  // another animation's end is ignored
    hero().makeJiaxue();
    // Called while the effect is showing: hiding on any animation name would cut the healing short
    // here.
    hero().efxActOver("dj");
    EXPECT_TRUE(heal.activeSelf());
    battle.seconds(5.0f);
    EXPECT_FALSE(heal.activeSelf());
}

TEST_F(SpRoleTest, InitResetsTheHero) {
    learn(4, {3.0f, 5.0f, 0.0f, 0.0f});
    learn(3, {1.0f, 100.0f, 0.0f, 0.0f});
    learn(7, {100.0f, 0.0f, 0.0f, 0.0f});
    // Emptied before init(), so that the layers switched on above have no learned skill left to
    // keep them visible.
    SkillManager::Instance()->game_skill_list.clear();
    battle.placeHero({3.0f, 3.0f, 0.0f});
    hero().makeWuDi(2.0f);
    hero().makeRelive();
    hero().is_poision = true;
    hero().turnLeft(true);
    // The state above was made dirty on purpose; each check below covers a piece of it that must
    // not carry over into a new battle.
    hero().init();
    EXPECT_EQ(hero().gameObject().position(), Vec3{});
    EXPECT_FALSE(hero().isFacingLeft());
    EXPECT_EQ(hero().wudi_state, 0);
    EXPECT_FALSE(hero().img_wudi->activeSelf());
    EXPECT_EQ(hero().can_relive, 0);
    EXPECT_EQ(hero().counter_relive, 0.0f);
    EXPECT_FALSE(hero().atk4_layer->activeSelf());
    EXPECT_FALSE(hero().fire_layer->activeSelf());
    EXPECT_FALSE(hero().atk7_layer->activeSelf());
    EXPECT_FALSE(hero().init_skill_atk4);
    EXPECT_FALSE(hero().is_poision);
}

}  // namespace
