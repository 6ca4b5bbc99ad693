/*
 * Puts single projectiles onto enemies, walls and the hero and checks what each type costs its
 * target and when it disappears. The shot helper builds a projectile already overlapping its
 * target, so contact comes from the next physics step and not from flight. Damage is then read as
 * lost enemy life or as App::game_del_hp for the hero, and the end of a projectile through a Ref
 * that has turned null. The last tests cover flames and the poison area of a boss, which hurt
 * repeatedly on a timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/BossArea1.h"
#include "combat/BulletGame.h"
#include "combat/CollisionLayer.h"
#include "combat/SpNum.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "scene/battle/BattleParts.h"
#include "skills/SkillManager.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using scene::BattleParts;

constexpr int kAtk = 7;
const Vec3 kHeroBody{0.0f, 0.7f, 0.0f};  // where the hero's body trigger sits when he stands at 0

class BulletGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        openQuietBattle(battle);
        SkillManager::Instance()->game_skill_list.clear();  // the hero fires nothing of his own
        // Has to follow the clear, so that the hero sets itself up from the empty list.
        hero().initGameSkill();
        // With 1000 life and no defence a hit costs exactly the shot's attack and no test here
        // kills the hero. These values are static and outlive a test, so each set-up writes them
        // again.
        App::base_hp_add = 1000;
        App::base_def_add = 0;
        App::game_del_hp = 0;
    }

    SpRole& hero() { return battle.hero(); }
    UI_Game& game() { return battle.game(); }

    // A projectile as the spawners make them: a dynamic body with a trigger circle under bullet_layer.
    BulletGame& shot(int type, bool us, Vec3 at, float radius = 0.5f) {
        GameObject* o = battle.scene().createObject("test_shot", game().bullet_layer.get());
        o->setPosition(at);
        BattleParts::mark(*o, "bullet", us ? CollisionLayer::kHeroShot : CollisionLayer::kEnemyShot);
        BattleParts::body(*o, engine::BodyType::Dynamic);
        BattleParts::circle(*o, radius, true);
        // The type goes in before init and the attack after it, so init knows what it sets up and
        // kAtk stands whatever init does.
        o->addComponent<BulletGame>()->bullet_index = type;
        BulletGame& bullet = *o->getComponent<BulletGame>();
        bullet.init(us);
        bullet.bullet_atk = kAtk;
        return bullet;
    }
    // An enemy that neither dies of the test's hits nor walks far in a few steps.
    EnemyGame& enemy(Vec3 at) {
        EnemyGame& e = battle.spawnEnemy(0, at);
        e.enemy_hp = e.enemy_max_hp = 100000;
        return e;
    }
    static int lost(const EnemyGame& e) { return e.enemy_max_hp - e.enemy_hp; }
    // The newest number's font tells a big number from an ordinary one.
    bool newestNumberIsBig() {
        const std::vector<GameObject*> numbers = battle.tagged(*game().num_layer, "num");
        if (numbers.empty()) return false;
        // Works only because the big and the ordinary template differ in font size; a copy keeps
        // the size of its template.
        const float size = numbers.back()->getComponent<SpNum>()->txt_num->fontSize;
        return size == game().sp_game_big_num->getComponent<SpNum>()->txt_num->fontSize;
    }

    BattleHarness battle;
};

TEST_F(BulletGameTest, EachHeroTypeHitsAndEndsByItsOwnRule) {
    const struct {
        int type;
        int damage;
        bool big;
        bool ends;
    } cases[] = {{0, kAtk, false, false}, {1, kAtk, false, false},  {3, kAtk, false, false},
                 {4, kAtk, false, false}, {11, kAtk, false, false}, {13, kAtk, false, false},
                 {2, 0, false, false},    {42, 0, false, false},    {5, kAtk, true, true},
                 {12, kAtk, true, true},  {10, kAtk, false, true}};
    battle.placeHero({-15.0f, 0.0f, 0.0f});
    // Targets stand 2 apart, so a shot of radius 0.5 that outlives its round does not reach the
    // next target.
    float x = -6.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        EnemyGame& target = enemy({x, 0.0f, 0.0f});
        // The Ref reads as null once the projectile is destroyed, which a plain reference could
        // not tell.
        const engine::Ref<GameObject> projectile = &shot(c.type, true, {x, 0.5f, 0.0f}).gameObject();
        x += 2.0f;
        battle.steps(1);
        EXPECT_EQ(lost(target), c.damage);
        // A row without damage is skipped, since the newest number could be left from an earlier
        // row.
        if (c.damage > 0) {
            EXPECT_EQ(newestNumberIsBig(), c.big);
        }
        EXPECT_EQ(projectile.get() == nullptr, c.ends);
    }
}

TEST_F(BulletGameTest, APiercingProjectileHitsEveryEnemyAndAPlainOneOnlyTheFirst) {
    battle.placeHero({-15.0f, 0.0f, 0.0f});
    for (int through = 0; through <= 1; ++through) {
        SCOPED_TRACE("can_through " + std::to_string(through));
        const float x = 4.0f * static_cast<float>(through);
        EnemyGame& a = enemy({x, 0.0f, 0.0f});
        EnemyGame& b = enemy({x + 0.8f, 0.0f, 0.0f});
        BulletGame& bullet = shot(10, true, {x + 0.4f, 0.5f, 0.0f}, 1.5f);
        bullet.can_through = through;
        const engine::Ref<GameObject> projectile = &bullet.gameObject();
        battle.steps(1);
        // Which of the two overlapped enemies a plain shot meets first is left open, so only the
        // sum counts: 7 for one hit, 14 for both.
        EXPECT_EQ(lost(a) + lost(b), through ? 2 * kAtk : kAtk);
        EXPECT_EQ(projectile.get() == nullptr, through == 0);
        if (!projectile) continue;
        // The piercing shot stays in place and still hurts an enemy that turns up inside it later.
        EnemyGame& later = enemy({x + 0.4f, 0.0f, 0.0f});
        battle.steps(1);
        EXPECT_EQ(lost(later), kAtk);
    }
    EnemyGame& spared = enemy({8.0f, 0.0f, 0.0f});
    shot(0, true, {8.0f, 0.5f, 0.0f}).can_deal = 1;  // used up: ignores every contact
    battle.steps(1);
    EXPECT_EQ(lost(spared), 0);
}

TEST_F(BulletGameTest, ASideEndsEveryTypeButTheRingBlade) {
    GameObject* side = battle.scene().createObject("test_side");
    side->setPosition({6.0f, -4.0f, 0.0f});
    BattleParts::mark(*side, "side", CollisionLayer::kSide);
    // A solid box, not a trigger; the shots carry the trigger. Each is made at its centre, so
    // contact begins in the first step.
    BattleParts::box(*side, {4.0f, 4.0f}, false);
    const struct {
        int type;
        bool us;
        bool ends;
    } cases[] = {{1, true, false}, {0, true, true}, {10, true, true}, {102, false, true}, {105, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        const engine::Ref<GameObject> projectile = &shot(c.type, c.us, {6.0f, -4.0f, 0.0f}).gameObject();
        battle.steps(1);
        EXPECT_EQ(projectile.get() == nullptr, c.ends);
    }
}

TEST_F(BulletGameTest, EnemyShotsHitTheHeroOnContact) {
    const struct {
        int type;
        bool protectedHero;
        int lost;
        bool ends;
    } cases[] = {{102, false, kAtk, true}, {102, true, 0, true},      {110, false, kAtk, false},
                 {110, true, 0, false},    {105, false, kAtk, false}, {42, false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.protectedHero ? " protected" : ""));
        // The rows share one hero, so damage, poison and protection are set afresh each time.
        App::game_del_hp = 0;
        hero().is_poision = false;
        hero().counter_relive = c.protectedHero ? 2.0f : 0.0f;
        BulletGame& bullet = shot(c.type, false, kHeroBody);
        const engine::Ref<GameObject> projectile = &bullet.gameObject();
        battle.steps(5);  // a lasting overlap is one contact
        EXPECT_EQ(App::game_del_hp, c.lost);
        EXPECT_EQ(projectile.get() == nullptr, c.ends);
        // A projectile that survives its row would go on touching the hero in the next.
        if (projectile) projectile->destroy();
        battle.steps(1);
    }
}

TEST_F(BulletGameTest, APoisonCloudHurtsOnceASecondAndIsGoneAfterThree) {
    const engine::Ref<GameObject> cloud = &shot(105, false, kHeroBody, 1.0f).gameObject();
    std::vector<int> hitSteps;
    int before = App::game_del_hp;
    // Hits fall at about 0, 1 and 2 seconds, that is near steps 0, 50 and 100, so 125 steps see
    // three of them and 21 life lost.
    for (int step = 0; step < 125; ++step) {  // 2.5 seconds
        battle.steps(1);
        if (App::game_del_hp != before) hitSteps.push_back(step);
        before = App::game_del_hp;
    }
    ASSERT_EQ(hitSteps.size(), 3u);
    EXPECT_LE(hitSteps[0], 1);
    EXPECT_NEAR(hitSteps[1] - hitSteps[0], 50, 1);
    EXPECT_NEAR(hitSteps[2] - hitSteps[1], 50, 1);
    EXPECT_EQ(App::game_del_hp, 3 * kAtk);
    // 2.5 + 0.4 = 2.9 seconds, just short of the cloud's three; the next 0.2 pass them.
    battle.seconds(0.4f);
    EXPECT_TRUE(cloud);
    battle.seconds(0.2f);
    EXPECT_FALSE(cloud);
}

TEST_F(BulletGameTest, PoisonAreasLastTheirTypesTime) {
    const struct {
        int type;
        float seconds;
    } cases[] = {{105, 3.0f}, {112, 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        const engine::Ref<GameObject> area = &shot(c.type, false, {8.0f, 5.0f, 0.0f}).gameObject();
        battle.seconds(c.seconds - 0.1f);
        EXPECT_TRUE(area);
        battle.seconds(0.2f);
        EXPECT_FALSE(area);
    }
    // For contrast, a dart has no such limit within five seconds.
    const engine::Ref<GameObject> dart = &shot(102, false, {8.0f, 5.0f, 0.0f}).gameObject();
    battle.seconds(5.0f);
    EXPECT_TRUE(dart);
}

TEST_F(BulletGameTest, TypeElevenTurnsItsPictureClockwise) {
    BulletGame& bullet = shot(11, true, {8.0f, 5.0f, 0.0f});
    GameObject* picture = battle.scene().createObject("img_bullet", &bullet.gameObject());
    bullet.img_bullet = picture;
    battle.steps(1);
    EXPECT_FLOAT_EQ(picture->localRotation(), -20.0f);
    // Eighteen steps of -20 degrees make -360, which is stored as 0 and not left to grow.
    battle.steps(17);
    EXPECT_FLOAT_EQ(picture->localRotation(), 0.0f);  // a full turn starts again at 0
    battle.steps(1);
    EXPECT_FLOAT_EQ(picture->localRotation(), -20.0f);
}

TEST_F(BulletGameTest, FlamesBurnAnEnemyOnlyEveryHalfSecondButOtherHitsLand) {
    auto flames = std::make_shared<SkillAll>();
    flames->sk_index = 3;
    flames->skill_value = {1.0f, 100.0f, 0.0f, 0.0f};
    SkillManager::Instance()->addGameSkillList(flames);
    hero().initGameSkill();
    EnemyGame& target = enemy({1.2f, 0.4f, 0.0f});
    const int burn = App::base_atk_add;
    // Burns fall due 0.5 s apart. After the first, the waits add up to 0.2, 0.42 and 0.62 s, so
    // the shot lands in between and only the last check sees a second burn.
    battle.steps(1);
    ASSERT_EQ(lost(target), burn);
    battle.seconds(0.2f);
    shot(0, true, target.gameObject().position() + Vec3{0.0f, 0.5f, 0.0f});
    battle.steps(1);
    EXPECT_EQ(lost(target), burn + kAtk);
    battle.seconds(0.2f);
    EXPECT_EQ(lost(target), burn + kAtk);
    battle.seconds(0.2f);
    EXPECT_EQ(lost(target), 2 * burn + kAtk);
}

TEST_F(BulletGameTest, ABossAreaFollowsItsBossAndPoisons) {
    EnemyGame& boss = enemy({3.0f, 0.0f, 0.0f});
    boss.enemy_atk = 9;
    GameObject* area = battle.scene().createObject("test_area", game().sp_layer.get());
    BattleParts::mark(*area, "Untagged", CollisionLayer::kEnemyShot);
    BattleParts::body(*area, engine::BodyType::Kinematic);
    BattleParts::circle(*area, 4.0f, true);
    area->addComponent<BossArea1>()->init(boss);
    battle.steps(1);
    // The boss walks in the world step, after the area has taken its place for the step.
    const Vec3 bossAtStepStart = boss.gameObject().position();
    battle.steps(1);
    EXPECT_EQ(area->position(), bossAtStepStart);
    EXPECT_EQ(App::game_del_hp, 9);
    EXPECT_TRUE(hero().is_poision);
    // About half a second after the first hit, too soon for a second; 0.6 s later one has fallen
    // due, 2 x 9 = 18.
    battle.seconds(0.5f);
    EXPECT_EQ(App::game_del_hp, 9);
    battle.seconds(0.6f);
    EXPECT_EQ(App::game_del_hp, 18);

    // With its boss gone the area stops hurting, though the hero stood inside it before; 1.2 s
    // would have been enough for another hit.
    boss.gameObject().destroy();
    battle.seconds(1.2f);
    EXPECT_EQ(App::game_del_hp, 18);
}

}  // namespace
