/*
 * Runs the game on the harness's preference store and checks how progress is saved and read back.
 * One group follows the message box that tells the player about a store that opened badly or a
 * save that keeps failing. Another counts saves to show that writes inside a batch go out
 * together. The last puts out-of-range or wrongly typed values into the store before the game
 * starts, then checks what App reads and that a battle still runs. Save counts are compared with a
 * baseline taken just before the step under test, because earlier steps save too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/CsvManager.h"
#include "core/SaveNotice.h"
#include "core/SavedValueRange.h"
#include "engine/ui/Text.h"
#include "screens/UI_TS.h"
#include "unit/battle/QuietBattle.h"
#include "unit/support/BattleHarness.h"

namespace {

using State = engine::PreferenceStore::State;

// Twenty frames make a second, so the waits of 22, 220 and 440 frames below last 1.1, 11 and 22
// seconds.
constexpr float kFrameSeconds = 0.05f;

// Matches any part of a line, so callers can give just the telling fragment of a longer log
// message.
bool logHas(const std::vector<std::string>& log, const std::string& text) {
    return std::any_of(log.begin(), log.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Reads the label whether or not the box is open, so the tests check isActive separately.
std::string notice(GameHarness& game) {
    return game.app().ui_ts->txt_ts->text;
}

TEST(StoreNotice, AStoreOpenedReadOnlyReplacedWithoutItsLogOrNotAtAllIsToldAtStartUp) {
    const struct {
        State state;
        std::string kept;
        const char* mustSay;
    } cases[] = {
        {State::ReadOnly, "", "只能读取"},
        {State::Replaced, "/save/prefs.sqlite3.damaged2", "prefs.sqlite3.damaged2"},
        {State::LogKeptAside, "/save/prefs.sqlite3.damaged", "进度已保留"},
        {State::Unavailable, "", "无法打开"},
    };
    for (const auto& c : cases) {
        GameHarness game;
        // Has to come before boot, because the notice is shown during start-up.
        game.prefs.pretendOpened(c.state, c.kept);
        game.boot();
        ASSERT_TRUE(game.isActive("ui_ts")) << c.mustSay;
        EXPECT_EQ(notice(game), SaveNotice::opened(c.state, c.kept));
        // The comparison above uses the same function as the game and would accept any wording.
        // This one pins the part the player needs, such as the name of the file that was kept.
        EXPECT_NE(notice(game).find(c.mustSay), std::string::npos) << notice(game);
        EXPECT_TRUE(logHas(game.log, "prefs: told the player")) << c.mustSay;
        EXPECT_TRUE(game.isActive("ui_cover")) << "the game goes on under the box";
        game.click("Canvas/ui_ts/panel/btnClose");
        EXPECT_FALSE(game.isActive("ui_ts"));
    }
    GameHarness fine;
    fine.boot();
    EXPECT_FALSE(fine.isActive("ui_ts")) << "a writable store says nothing";
}

TEST(StoreNotice, AFailingSaveIsRetriedThenToldOnceAndTheGamePlaysOn) {
    GameHarness game;
    game.boot();
    game.prefs.refuseSaves(true);
    // Refused attempts count too. The setter makes attempt 1, the timed retry attempt 2 and the
    // next setter attempt 3, which opens the box.
    const int saves = game.prefs.saveCount();
    App::set_is_sound(0);
    EXPECT_EQ(game.prefs.saveCount(), saves + 1);
    EXPECT_EQ(App::is_sound(), 0) << "the value lives on in memory";
    EXPECT_TRUE(logHas(game.log, "prefs: save failed, will retry: saving refused"));
    EXPECT_FALSE(game.isActive("ui_ts")) << "one failure is not told yet";

    game.frames(22, kFrameSeconds);  // just over a second
    EXPECT_EQ(game.prefs.saveCount(), saves + 2) << "retried after a second";
    EXPECT_FALSE(game.isActive("ui_ts"));
    App::set_has_agree(1);  // a new write tries again at once
    EXPECT_EQ(game.prefs.saveCount(), saves + 3);
    ASSERT_TRUE(game.isActive("ui_ts")) << "told after three failed tries";
    EXPECT_EQ(notice(game), SaveNotice::saveFailed());

    game.click("Canvas/ui_ts/panel/btnClose");
    // This setter is attempt 4 by itself, so the check for more than four needs at least one timed
    // retry within the 22 seconds.
    App::set_is_sound(1);
    game.frames(440, kFrameSeconds);
    EXPECT_GT(game.prefs.saveCount(), saves + 4) << "still retried, less often";
    EXPECT_FALSE(game.isActive("ui_ts")) << "told once only";
    EXPECT_TRUE(game.prefs.hasUnsavedChanges());

    game.prefs.refuseSaves(false);
    // No setter is called here, so only a timed retry can write the pending changes. Eleven
    // seconds must be enough for one even after the retries have slowed down.
    game.frames(220, kFrameSeconds);
    EXPECT_FALSE(game.prefs.hasUnsavedChanges()) << "the kept changes went out with a retry";
    EXPECT_TRUE(logHas(game.log, "prefs: saved again"));
    // This value was set while saves were refused, so it shows that the change itself was kept and
    // not just the pending flag cleared.
    EXPECT_EQ(game.prefs.getInt("has_agree"), 1);
}

TEST(StoreNotice, TheMessageBoxShowsRichTextAndASecondShowReplacesIt) {
    GameHarness game;
    game.boot();
    UI_TS& box = *game.app().ui_ts;
    box.show("需要完成全部<color=#FFFF00>光明顶决战</color>才能开启");
    // Called while the box is still open: the new text takes over at once and the first is not
    // queued.
    box.show("签到成功");
    EXPECT_TRUE(game.isActive("ui_ts"));
    EXPECT_EQ(box.txt_ts->text, "签到成功");
    EXPECT_TRUE(box.txt_ts->richText);
    game.frames(100, kFrameSeconds);
    EXPECT_TRUE(game.isActive("ui_ts")) << "it stays until closed";
    box.btnClose();
    EXPECT_FALSE(game.isActive("ui_ts"));
}

TEST(SaveBatch, WritesInsideABatchAreSavedOnceWhenTheOutermostEnds) {
    GameHarness game;
    game.boot();
    const int saves = game.prefs.saveCount();
    {
        // Batches end with their scope, so the braces in this test decide when the save happens.
        App::SaveBatch outer;
        App::AddMoney(50);
        {
            App::SaveBatch inner;
            App::setSmallGkStar(0, 1);
            game.app().saveEquipData();
        }
        EXPECT_EQ(game.prefs.saveCount(), saves) << "the inner batch joins the outer one";
        // Written after the inner batch has ended but still inside the outer one, so it must stay
        // pending. A batch that tracked only on or off, without nesting, would save it here.
        App::setSmallGkOpen(1, 1);
        EXPECT_TRUE(game.prefs.hasUnsavedChanges());
    }
    EXPECT_EQ(game.prefs.saveCount(), saves + 1);
    EXPECT_FALSE(game.prefs.hasUnsavedChanges());
    App::set_is_sound(0);
    EXPECT_EQ(game.prefs.saveCount(), saves + 2) << "outside a batch each write is saved at once";
}

TEST(SaveBatch, AFirstLaunchAndAnUnreadableHolderAreSavedInOneCommit) {
    GameHarness game;
    game.prefs.setString("EquipManager", "{broken");
    // This save is made before the baseline is taken, so the single one counted below is the one
    // made by boot. It has to hold the kept copy of the broken text, the empty list that replaces
    // it and the first-launch values.
    game.prefs.save();
    const int saves = game.prefs.saveCount();
    game.boot();
    EXPECT_EQ(game.prefs.saveCount(), saves + 1);
    EXPECT_EQ(game.prefs.getString("EquipManager_unreadable"), "{broken");
    EXPECT_EQ(game.prefs.getString("EquipManager"), "{\"equip_list\":[]}");
    EXPECT_EQ(game.prefs.getString("DanyaoManager"), "{\"danyao_list\":[]}");
    EXPECT_FALSE(game.prefs.getString("WuXueManager").empty());
    EXPECT_TRUE(logHas(game.log, "EquipManager unreadable, kept as EquipManager_unreadable"));
}

TEST(SaveBatch, AWinIsPaidOutInOneCommit) {
    BattleHarness battle;
    battle.startBattle(0, true);
    battle.game().GameTime = 100000;
    battle.app().ui_cover->gameObject().setActive(false);
    battle.app().ui_logo->gameObject().setActive(false);
    App::game_get_money = 40;
    battle.game().game_battle_step = battle.game().max_step_count;
    battle.game().boss_is_dead = 1;
    // The lines above set up the end of a battle by hand: the last step reached, the boss dead and
    // 40 coins collected. The result screen opens only after a delay, hence the wait of 1.1
    // seconds.
    battle.game().dealWin();
    battle.seconds(1.1f);
    ASSERT_TRUE(battle.isActive("ui_end"));
    const size_t owned = battle.app().equipManager->equip_list.size();
    battle.app().resetDay();  // a played launch ran the menu's daily reset before the battle
    // Taken after the daily reset, so that a save made by the reset does not count towards the
    // payout.
    const int saves = battle.prefs.saveCount();

    battle.click("btnOK");
    // The extra frames give a late second save the chance to show up in the count.
    battle.frames(60);

    EXPECT_EQ(battle.prefs.saveCount(), saves + 1) << "coins, stars, next stage and item together";
    EXPECT_EQ(battle.prefs.getInt("total_money"), 200 + 140);
    EXPECT_EQ(battle.prefs.getInt("small_gk_star0"), 1);
    EXPECT_EQ(battle.prefs.getInt("small_gk_open1"), 1);
    EXPECT_EQ(battle.app().equipManager->equip_list.size(), owned + 1);
    // The stored text must equal the live list, which proves that the new item was in the commit
    // and not only in memory.
    EXPECT_EQ(battle.prefs.getString("EquipManager"), battle.app().equipManager->toJson());
}

// Whatever a store holds, a battle opens, and every read is inside its key's range.
TEST(StoredValues, NoStoredValueStopsABattleFromOpening) {
    // Each case writes straight to the store, past the App setters, and then reads through App. A
    // number outside its range reads as the nearest end, for example 7 stars as 3 and -1 as 0. A
    // value of the wrong type reads as 0, so role_level stored as the text "8" does not become 8.
    const struct {
        const char* what;
        std::function<void(engine::MemoryPreferenceStore&)> store;
        std::function<int()> read;
        int expected;
    } cases[] = {
        {"role_level -5", [](auto& p) { p.setInt("role_level", -5); }, App::role_level, 0},
        {"role_level 999", [](auto& p) { p.setInt("role_level", 999); }, App::role_level, 8},  // 9 rows
        {"skill_atk9_level 50", [](auto& p) { p.setInt("skill_atk9_level", 50); }, App::skill_atk9_level,
         6},  // levels 0..5 in the table, stored as level + 1
        {"skill_atk9_level -3", [](auto& p) { p.setInt("skill_atk9_level", -3); }, App::skill_atk9_level, 0},
        {"small_gk_star0 -1", [](auto& p) { p.setInt("small_gk_star0", -1); },
         [] { return App::getSmallGkStar(0); }, 0},
        {"small_gk_star0 7", [](auto& p) { p.setInt("small_gk_star0", 7); },
         [] { return App::getSmallGkStar(0); }, 3},
        {"small_gk_open1 9", [](auto& p) { p.setInt("small_gk_open1", 9); },
         [] { return App::getSmallGkOpen(1); }, 2},
        {"big_gk_open2 5", [](auto& p) { p.setInt("big_gk_open2", 5); }, [] { return App::getBigGkOpen(2); },
         1},
        {"total_money -100", [](auto& p) { p.setInt("total_money", -100); }, App::total_money, 0},
        {"value_game0 INT_MAX", [](auto& p) { p.setInt("value_game0", INT_MAX); },
         [] { return App::getBaseRoleValue(0); }, 1 << 24},
        {"value_game2 INT_MIN", [](auto& p) { p.setInt("value_game2", INT_MIN); },
         [] { return App::getBaseRoleValue(2); }, -(1 << 24)},
        {"role_exp -1", [](auto& p) { p.setInt("role_exp", -1); }, App::role_exp, 0},
        {"day_time 100000000", [](auto& p) { p.setInt("day_time", 100000000); }, App::day_time, 99991231},
        {"day_time -5", [](auto& p) { p.setInt("day_time", -5); }, App::day_time, 0},
        {"sign_normal_count 99", [](auto& p) { p.setInt("sign_normal_count", 99); }, App::sign_normal_count,
         App::SIGN_MAX},
        {"equip_chou_num0 -4", [](auto& p) { p.setInt("equip_chou_num0", -4); }, App::equip_chou_num0, 0},
        {"equip_chou_num1 11", [](auto& p) { p.setInt("equip_chou_num1", 11); }, App::equip_chou_num1, 10},
        {"getVideoCount4 -2", [](auto& p) { p.setInt("getVideoCount4", -2); },
         [] { return App::getVideoCount(4); }, 0},
        {"getVideoCount4 INT_MAX", [](auto& p) { p.setInt("getVideoCount4", INT_MAX); },
         [] { return App::getVideoCount(4); }, 1},
        {"has_agree 3", [](auto& p) { p.setInt("has_agree", 3); }, App::has_agree, 1},
        {"role_level as text", [](auto& p) { p.setString("role_level", "8"); }, App::role_level, 0},
        {"small_gk_star0 as a real", [](auto& p) { p.setForeign("small_gk_star0", "1.5"); },
         [] { return App::getSmallGkStar(0); }, 0},
        {"an item past the equipment table in a slot",
         [](auto& p) {
             // Index 999 has no row in the equipment table. The expected total of 0 means that
             // such an item adds nothing, and the battle must still open.
             p.setString("EquipManager",
                         R"({"equip_list":[{"equip_index":999,"equip_level":0,"in_equip_state":1}]})");
             p.setString("WuXueManager",
                         R"({"wuxue_list":[{"wx_index":0,"wx_lock":0},{"wx_index":-1,"wx_lock":0},)"
                         R"({"wx_index":-1,"wx_lock":1},{"wx_index":-1,"wx_lock":1}]})");
         },
         [] { return App::getWuXueAllValue(0); }, 0},
    };
    for (const auto& c : cases) {
        // A new harness for each case keeps one bad value from reaching the next. The value is
        // stored and saved before startBattle, so the game meets it while loading.
        BattleHarness battle;
        c.store(battle.prefs);
        battle.prefs.save();
        battle.startBattle(0, false);
        battle.steps(10);
        EXPECT_FALSE(battle.application.isQuitRequested()) << c.what;
        EXPECT_FALSE(CsvManager::Instance()->hasDataError()) << c.what;
        EXPECT_TRUE(battle.isActive("ui_game")) << c.what;
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
}

// An elixir bonus as low as its range allows: the hero still starts alive, walks where the stick points
// and never heals what he hits.
TEST(StoredValues, ABonusEditedFarBelowZeroLeavesAHeroThatLivesWalksAndHarmsNothingBackwards) {
    const struct {
        const char* key;
        // A failed ASSERT inside a check leaves only that lambda, so the loop below still goes on
        // to the other keys.
        std::function<void(BattleHarness&)> check;
    } cases[] = {
        {"value_game0",
         [](BattleHarness& battle) {
             // Makes sure that the stored bonus really pulls the total below zero. Otherwise the
             // hit points shown as 1 would prove nothing about the lower limit.
             ASSERT_LT(App::getTotalValue(0), 0);
             EXPECT_EQ(battle.game().txt_role_hp->text, "1/ 1");
             EXPECT_EQ(battle.game().game_is_win, UI_Game::WinType::None);
             battle.hero().beAttack(0, 0);
             EXPECT_EQ(battle.game().game_is_win, UI_Game::WinType::Lose) << "one hit, as for any last life";
         }},
        {"value_game3",
         [](BattleHarness& battle) {
             // Starts the hero at the origin so that the sign of x gives the direction walked. A
             // negative speed would turn a push to the right into a step to the left. Standing
             // still is accepted.
             battle.placeHero({});
             battle.scene().input().setJoystickOverride(engine::Vec2{1.0f, 0.0f});
             battle.steps(20);
             battle.scene().input().setJoystickOverride(std::nullopt);
             EXPECT_GE(battle.hero().gameObject().position().x, 0.0f) << "not against the stick";
         }},
        {"value_game2",
         [](BattleHarness& battle) {
             App::base_hp_add = 1000000;  // the walker reaches the hero before the sword
             EnemyGame& enemy = battle.spawnEnemy(0, {1.5f, 0.0f, 0.0f});
             const int full = enemy.enemy_hp;
             bool hit = false;
             // Steps one at a time so that a brief hit flag is not missed and a rise in hit points
             // is caught in the step where it happens.
             for (int step = 0; step < 200; ++step) {
                 battle.steps(1);
                 hit = hit || enemy.is_be_hit;
                 ASSERT_LE(enemy.enemy_hp, full) << "a hit healed the enemy at step " << step;
             }
             // Without this the loop would also pass if no hit ever landed.
             EXPECT_TRUE(hit) << "the sword reached the enemy";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        BattleHarness battle;
        // This is -16777216, the lowest value App reads back for a bonus, so it reaches the game
        // without being clamped.
        battle.prefs.setInt(c.key, -(1 << 24));
        battle.prefs.save();
        openQuietBattle(battle);
        c.check(battle);
    }
}

TEST(StoredValues, AValueOfTheWrongKindIsLoggedAndKeptAside) {
    GameHarness game;
    game.prefs.setString("role_level", "eight");
    // Stores a value that is neither an int nor a string. Its kept copy reads back as this same
    // text.
    game.prefs.setForeign("small_gk_star1", "x'00ff'");
    game.boot();
    EXPECT_EQ(App::role_level(), 0);
    EXPECT_EQ(App::getSmallGkStar(1), 0);
    EXPECT_EQ(game.prefs.getString("role_level_unreadable"), "eight");
    EXPECT_EQ(game.prefs.getString("small_gk_star1_unreadable"), "x'00ff'");
    EXPECT_FALSE(game.prefs.hasKey("role_level")) << "taken out, so the default reads";
    // Moving the values aside is itself saved by the end of boot, so the kept copies do not depend
    // on a later write.
    EXPECT_FALSE(game.prefs.hasUnsavedChanges());
    EXPECT_TRUE(logHas(game.log, "role_level unreadable, kept as role_level_unreadable"));
    App::set_role_level(2);
    EXPECT_EQ(App::role_level(), 2);
    EXPECT_EQ(game.prefs.getString("role_level_unreadable"), "eight") << "a new write does not lose it";
}

}  // namespace
