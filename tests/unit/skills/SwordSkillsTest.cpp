/*
 * Fires attack skills 0 and 1 in a running battle and measures headings, damage, volley timing,
 * bolt numbers and splits. Most tests hand a handmade SkillAll straight to the spawners of
 * UI_Game, find the shots by tag in bullet_layer and move them on with physics steps. A shot's
 * velocity is read only after one step, when its push has taken effect. Tests that fire repeatedly
 * clear the layer in between, so that each count starts from nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/BulletGame.h"
#include "core/App.h"
#include "engine/physics/Rigidbody2D.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"
#include "skills/SpBulletAtk1.h"
#include "unit/battle/QuietBattle.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Damage of one hit, so lost() counts hits in nines: 18 means two.
constexpr int kAtk = 9;
constexpr float kNow = 0.0f;  // an interval of 0: the spawner fires at its first call

// Degrees in [0, 360).
float wrapped(float degrees) {
    // fmod keeps the sign of its input, so -45 stays -45 and needs a full turn added to become
    // 315.
    const float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}
// atan2 answers between -180 and 180; a shot flying straight down gives -90, which is wrapped to
// 270.
float angleOf(engine::Vec2 v) {
    return wrapped(std::atan2(v.y, v.x) * engine::kRadToDeg);
}
// The unsigned gap between two headings.
float gap(float a, float b) {
    // The plain difference can run the long way round: for 350 and 10 it is 340, and 360 - 340
    // gives the true gap of 20.
    const float d = std::fabs(wrapped(a) - wrapped(b));
    return std::min(d, 360.0f - d);
}

class SwordSkillsTest : public ::testing::Test {
protected:
    void SetUp() override { openSkillTestBattle(battle); }

    UI_Game& game() { return battle.game(); }

    // The values are the shot count, then piercing for skill 0 or the number of splits for skill
    // 1, then the interval. Bolt numbering lives in the record, so a new one starts at 0.
    static std::shared_ptr<SkillAll> record(int index, std::array<float, 4> values) {
        auto skill = std::make_shared<SkillAll>();
        skill->sk_index = index;
        skill->skill_value = values;
        return skill;
    }
    std::vector<GameObject*> shots() { return battle.tagged(*game().bullet_layer, "bullet"); }
    // Picks bolts by component, which leaves out flying swords but includes the bolts made by a
    // split.
    std::vector<SpBulletAtk1*> bolts() {
        std::vector<SpBulletAtk1*> out;
        for (GameObject* o : shots())
            if (auto* bolt = o->getComponent<SpBulletAtk1>()) out.push_back(bolt);
        return out;
    }
    void clearShots() {
        // shots() returns its own list, so destroying objects does not disturb the loop. The step
        // afterwards gives the engine a frame to carry the destruction out.
        for (GameObject* o : shots())
            o->destroy();
        battle.steps(1);
    }
    // An enemy that does not die of the test's hits.
    EnemyGame& enemy(Vec3 at) {
        EnemyGame& e = battle.spawnEnemy(0, at);
        // Both values are raised together because lost() is their difference.
        e.enemy_hp = e.enemy_max_hp = 1000000;
        return e;
    }
    static int lost(const EnemyGame& e) { return e.enemy_max_hp - e.enemy_hp; }

    static engine::Vec2 velocity(const GameObject& shot) {
        return shot.getComponent<engine::Rigidbody2D>()->velocity();
    }
    // Where the picture's blade points in the world: its local +x through rotation and mirror.
    static float pointing(const GameObject& shot) {
        // Taking the position away leaves only the direction. A negative x scale turns the tip
        // round, so a mirrored shot without rotation points to 180.
        const Vec3 tip = shot.transformPoint({1.0f, 0.0f, 0.0f}) - shot.position();
        return angleOf(tip.xy());
    }
    // Headings of the shots after their push has taken effect, in spawn order; each blade must point
    // the way it flies.
    std::vector<float> headingsAfterAStep() {
        battle.steps(1);
        std::vector<float> out;
        for (GameObject* o : shots()) {
            const float heading = angleOf(velocity(*o));
            EXPECT_LT(gap(pointing(*o), heading), 0.5f) << o->name();
            out.push_back(heading);
        }
        return out;
    }
    // Takes copies because it may sort them. It returns void, as ASSERT_EQ requires, so after a
    // size mismatch the calling test goes on.
    static void expectHeadings(std::vector<float> actual, std::vector<float> expected, bool anyOrder) {
        ASSERT_EQ(actual.size(), expected.size());
        if (anyOrder) {
            std::sort(actual.begin(), actual.end());
            std::sort(expected.begin(), expected.end());
        }
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_LT(gap(actual[i], expected[i]), 0.5f) << "shot " << i << ": " << actual[i];
    }

    BattleHarness battle;
};

TEST_F(SwordSkillsTest, FlyingSwordsFollowTheirPatternMirroredByTheFacing) {
    // Half a turn maps this ring onto itself, so both facings expect the same headings.
    const std::vector<float> ring = {0, 45, 90, 135, 180, 225, 270, 315};
    // Facing left adds half a turn to each heading: 45 becomes 225 and 315 becomes 135. A count of
    // 5 gets no spread, and all its swords fly along the facing.
    const struct {
        float count;
        bool left;
        std::vector<float> headings;
        bool anyOrder;
    } cases[] = {
        {1, false, {0}, false},
        {1, true, {180}, false},
        {2, false, {45, 0}, false},
        {2, true, {225, 180}, false},
        {3, false, {45, 0, 315}, false},
        {3, true, {225, 180, 135}, false},
        {8, false, ring, true},
        {8, true, ring, true},
        {5, true, {180, 180, 180, 180, 180}, false},
    };
    // Away from the origin, so that the height check, -2.0 + 0.3 = -1.7, depends on the position
    // passed in.
    const Vec3 hero{1.0f, -2.0f, 0.0f};
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + (c.left ? " facing left" : " facing right"));
        const auto skill = record(0, {c.count, 1, kNow, 0});
        game().addBullet_skill_atk0(*skill, hero, kAtk, c.left);
        // Looked at before the first step, while the swords are still where they were made.
        for (GameObject* o : shots()) {
            EXPECT_FLOAT_EQ(o->position().y, hero.y + 0.3f);
            EXPECT_FLOAT_EQ(o->localScale().x, c.left ? -1.5f : 1.5f);
            const BulletGame& sword = *o->getComponent<BulletGame>();
            EXPECT_TRUE(sword.bullet_us);
            EXPECT_EQ(sword.bullet_index, 10);
            EXPECT_EQ(sword.bullet_atk, kAtk);
            EXPECT_EQ(sword.can_through, 1);
        }
        expectHeadings(headingsAfterAStep(), c.headings, c.anyOrder);
        for (GameObject* o : shots())
            EXPECT_GT(velocity(*o).length(), 6.0f);  // outruns the hero
        clearShots();
    }
}

TEST_F(SwordSkillsTest, APiercingSwordHitsBothEnemiesInItsLineAndAPlainOneOnlyTheFirst) {
    // 1.7 shows that the value acts as a switch: it is neither 1 nor whole, and the sword still
    // hits each enemy once.
    for (const float through : {0.0f, 1.7f}) {
        SCOPED_TRACE("skill_value[1] " + std::to_string(through));
        EnemyGame& near = enemy({2.5f, 0.0f, 0.0f});
        EnemyGame& far = enemy({4.0f, 0.0f, 0.0f});
        const auto skill = record(0, {1, through, kNow, 0});
        game().addBullet_skill_atk0(*skill, {0.0f, 0.0f, 0.0f}, kAtk, false);
        // The Ref turns null when the sword is destroyed, so it can be asked after the steps,
        // where a plain pointer would dangle.
        const engine::Ref<GameObject> sword = shots().at(0);
        // 40 steps are 0.8 seconds; at more than 6 units a second the sword gets beyond 4.8, past
        // the far enemy at 4.
        battle.steps(40);
        EXPECT_EQ(lost(near), kAtk);
        EXPECT_EQ(lost(far), through > 0.0f ? kAtk : 0);
        EXPECT_EQ(sword.get() == nullptr, through == 0.0f);
        near.gameObject().destroy();
        far.gameObject().destroy();
        clearShots();
    }
}

TEST_F(SwordSkillsTest, AVolleyFollowsEveryIntervalDividedByTheAttackSpeed) {
    // The wait is interval / speed: 1.0 / 2.0 is 0.5 seconds or 25 calls, while 0.5 / 0.5 is a
    // full second again.
    const struct {
        float interval;
        float speed;
        int firstCall;  // float steps of 0.02 reach 1.0 only at the 51st
    } cases[] = {{1.0f, 2.0f, 25}, {1.0f, 1.0f, 51}, {0.5f, 0.5f, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval) + " speed " + std::to_string(c.speed));
        App::base_atk_speed = c.speed;
        const auto skill = record(0, {1, 0, c.interval, 0});
        std::vector<int> volleys;
        for (int call = 1; call <= 3 * c.firstCall; ++call) {
            // No battle step runs inside this loop, so the calls alone move the spawner's timer,
            // and the child count can change only by a new volley.
            const size_t before = game().bullet_layer->childCount();
            game().addBullet_skill_atk0(*skill, {0.0f, 0.0f, 0.0f}, kAtk, false);
            if (game().bullet_layer->childCount() > before) volleys.push_back(call);
        }
        // Equal distances, such as 51, 102 and 153, show that the wait starts over after each
        // volley.
        EXPECT_EQ(volleys, (std::vector<int>{c.firstCall, 2 * c.firstCall, 3 * c.firstCall}));
        clearShots();
    }
    App::base_atk_speed = 1.0f;
}

TEST_F(SwordSkillsTest, BoltsGoForwardBackThenAcrossAndNumberThemselvesAcrossVolleys) {
    // Bolts take their directions in a fixed order, and facing left adds half a turn to each: 0,
    // 180, 90 becomes 180, 0, 270.
    const struct {
        bool left;
        std::vector<float> headings;
    } cases[] = {{false, {0, 180, 90}}, {true, {180, 0, 270}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left ? "facing left" : "facing right");
        const auto skill = record(1, {3, 2, kNow, 0});
        game().addBullet_skill_atk1(*skill, {0.0f, 0.0f, 0.0f}, kAtk, c.left);
        std::vector<int> numbers;
        for (SpBulletAtk1* bolt : bolts()) {
            numbers.push_back(bolt->bullet_index);
            EXPECT_EQ(bolt->can_jian, 1);
            EXPECT_EQ(bolt->bullet_atk, kAtk);
            EXPECT_EQ(bolt->bullet_is_left, c.left);
            EXPECT_FLOAT_EQ(bolt->gameObject().localScale().x, c.left ? -2.0f : 2.0f);
        }
        EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2}));
        expectHeadings(headingsAfterAStep(), c.headings, false);
        clearShots();

        // The same record fires again, so its counter goes on from 3.
        game().addBullet_skill_atk1(*skill, {0.0f, 0.0f, 0.0f}, kAtk, c.left);
        numbers.clear();
        for (SpBulletAtk1* bolt : bolts())
            numbers.push_back(bolt->bullet_index);
        EXPECT_EQ(numbers, (std::vector<int>{3, 4, 5}));
        clearShots();
    }
    const auto five = record(1, {5, 0, kNow, 0});  // the table has four directions
    game().addBullet_skill_atk1(*five, {0.0f, 0.0f, 0.0f}, kAtk, false);
    EXPECT_EQ(bolts().size(), 4u);
    // The counter moves by the four bolts made, not by the five asked for.
    EXPECT_EQ(five->flash_index, 4);
}

TEST_F(SwordSkillsTest, TheHerosBoltCounterStartsAgainAfterAnUpgrade) {
    // Here the hero fires by itself from the skill list; the test only gives it the skill and lets
    // the battle run.
    SkillManager& skills = *SkillManager::Instance();
    skills.addGameSkillList(skills.getSkillAtkData(1, 0));
    const int firstCount = static_cast<int>(skills.getGameSkillByIndex(1)->skill_value[0]);
    // The numbers of the next volley the hero fires; its bolts are then taken away.
    auto nextVolley = [&] {
        std::vector<int> numbers;
        // Stops at the first step that shows bolts. After 1000 steps, 20 seconds of battle, it
        // gives up with an empty list, which fails the comparison instead of hanging.
        for (int i = 0; i < 1000 && numbers.empty(); ++i) {
            battle.steps(1);
            for (SpBulletAtk1* bolt : bolts())
                numbers.push_back(bolt->bullet_index);
        }
        clearShots();
        return numbers;
    };
    std::vector<int> expected;
    for (int i = 0; i < firstCount; ++i)
        expected.push_back(i);
    EXPECT_EQ(nextVolley(), expected);
    // The second volley continues the first: with two bolts, 0 and 1 are followed by 2 and 3.
    for (int& n : expected)
        n += firstCount;
    EXPECT_EQ(nextVolley(), expected);

    // Puts a new record in the place of the old one, and with it a counter at 0. The count is read
    // again below because it belongs to the new level.
    skills.addGameSkillList(skills.getSkillAtkData(1, 1));
    expected.clear();
    for (int i = 0; i < static_cast<int>(skills.getGameSkillByIndex(1)->skill_value[0]); ++i)
        expected.push_back(i);
    EXPECT_EQ(nextVolley(), expected);
}

TEST_F(SwordSkillsTest, ABoltIsSpentOnItsFirstEnemyAndItsSplitSparesThatEnemy) {
    const struct {
        const char* name;
        bool left;
        // With -1 the enemy remembers no bolt. With 0 it already knows the first bolt of a fresh
        // record, which then passes without harm.
        int remembered;  // the enemy's bullet_flash_index; the bolt is number 0
        float splits;
        int damage;
        bool boltEnds;
    } cases[] = {
        {"remembers the bolt", false, 0, 3, 0, false},
        {"no split", false, -1, 0, kAtk, true},
        {"split facing right", false, -1, 3, kAtk, true},
        {"split facing left", true, -1, 3, kAtk, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float side = c.left ? -1.0f : 1.0f;
        EnemyGame& target = enemy({2.5f * side, 0.0f, 0.0f});
        target.bullet_flash_index = c.remembered;
        const auto skill = record(1, {1, c.splits, kNow, 0});
        game().addBullet_skill_atk1(*skill, {0.0f, 0.0f, 0.0f}, kAtk, c.left);
        const engine::Ref<GameObject> bolt = shots().at(0);
        battle.steps(1);
        // Read now because the bolt may be gone after the next steps, and the split speed is
        // measured against it.
        const float boltSpeed = velocity(*bolt).length();
        battle.steps(14);
        EXPECT_EQ(lost(target), c.damage);
        EXPECT_EQ(bolt.get() == nullptr, c.boltEnds);
        const int splitCount = c.boltEnds ? static_cast<int>(c.splits) : 0;
        // A bolt that survived would show up in bolts() itself, so the list is taken as splits
        // only when the bolt has ended.
        const std::vector<SpBulletAtk1*> split = c.boltEnds ? bolts() : std::vector<SpBulletAtk1*>{};
        ASSERT_EQ(static_cast<int>(split.size()), splitCount);
        for (SpBulletAtk1* s : split) {
            // The splits have the same number as the bolt that hit, 0.
            EXPECT_EQ(s->bullet_index, 0);
            EXPECT_EQ(s->can_jian, 0);
            // Splits fan out by at most 45 degrees to either side of the facing.
            EXPECT_LE(gap(angleOf(velocity(s->gameObject())), c.left ? 180.0f : 0.0f), 45.0f);
            // A split flies 1000 / 800 = 1.25 times as fast as its bolt.
            EXPECT_NEAR(velocity(s->gameObject()).length(), boltSpeed * 1000.0f / 800.0f, 0.01f);
        }
        // One more second gives the splits time to pass through the enemy; unchanged damage shows
        // that they spare it.
        battle.steps(50);
        EXPECT_EQ(lost(target), c.damage);
        target.gameObject().destroy();
        clearShots();
    }
}

TEST_F(SwordSkillsTest, BoltsOfOneVolleyEachHitButOneBoltHitsOnlyOneEnemy) {
    EnemyGame& target = enemy({3.0f, 0.0f, 0.0f});
    const auto pair = record(1, {2, 0, kNow, 0});
    // Fired from the enemy's own position, so both bolts touch it in the first step. Their numbers
    // are 0 and 1, and each one counts.
    game().addBullet_skill_atk1(*pair, target.gameObject().position(), kAtk, false);
    battle.steps(1);
    EXPECT_EQ(lost(target), 2 * kAtk);
    target.gameObject().destroy();
    clearShots();

    EnemyGame& a = enemy({-3.0f, 0.0f, 0.0f});
    EnemyGame& b = enemy({-3.0f, 0.1f, 0.0f});
    const auto single = record(1, {1, 2, kNow, 0});
    game().addBullet_skill_atk1(*single, {-3.0f, 0.0f, 0.0f}, kAtk, false);
    battle.steps(1);
    // The sum is checked because either of the two enemies may be the one that is hit.
    EXPECT_EQ(lost(a) + lost(b), kAtk);
    EXPECT_EQ(bolts().size(), 2u);  // one split, not one per enemy touched
}

TEST_F(SwordSkillsTest, ABoltInFlightSplitsByTheRecordThatFiredItAfterAnUpgrade) {
    EnemyGame& target = enemy({2.5f, 0.0f, 0.0f});
    auto skill = record(1, {1, 3, kNow, 0});
    game().addBullet_skill_atk1(*skill, {0.0f, 0.0f, 0.0f}, kAtk, false);
    skill.reset();  // the upgrade has replaced it in the skill list: only the bolt holds it now
    battle.steps(15);
    EXPECT_EQ(lost(target), kAtk);
    // Three splits come from skill_value[1] of the record that the test has already let go.
    EXPECT_EQ(bolts().size(), 3u);
}

TEST_F(SwordSkillsTest, BoltsEndAtTheArenaRim) {
    // Four bolts use all four directions, so the rim is tried on each side.
    const auto skill = record(1, {4, 0, kNow, 0});
    game().addBullet_skill_atk1(*skill, {0.0f, 0.0f, 0.0f}, kAtk, false);
    ASSERT_EQ(bolts().size(), 4u);
    battle.seconds(4.0f);
    EXPECT_TRUE(bolts().empty());
}

}  // namespace
