/*
 * Checks how App's static accessors keep the player's progress in the preference store. A memory
 * store and a settable clock stand behind them, so each test begins with nothing saved and picks
 * its own date. One list pairs the entries of SavedKey's table with their getters and setters, and
 * the tests of defaults, writes and ranges run over it. The others cover the daily sign-in reset,
 * times counted in local time, coin arithmetic and the return of the battle statics to their
 * starting values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/AdsManager.h"
#include "core/App.h"
#include "core/SavedKey.h"
#include "core/SavedValueRange.h"
#include "engine/Application.h"
#include "engine/FixedClock.h"
#include "engine/Services.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "platform/SystemClock.h"
#include "unit/support/GameHarness.h"

namespace {

// Members are initialised in the order they are declared, and the references point into game, so
// game has to stay first. bindApp() runs during that construction, which gives App its services
// before a test body uses an accessor.
class AppProgress : public ::testing::Test {
protected:
    GameHarness game;
    engine::Application& app = game.application;
    engine::MemoryPreferenceStore& prefs = game.prefs;
    engine::FixedClock& clock = game.clock;
    engine::Services& services = game.bindApp();
    std::vector<std::string>& log = game.log;
};

// Big stage 0 reads 1 and stage 0 reads 2 although nothing is stored: the first stages are open
// without having been unlocked, while later ones read 0.
TEST_F(AppProgress, FreshStoreReadsTheDefaults) {
    const struct {
        const char* what;
        std::function<int64_t()> read;
        int64_t expected;
    } cases[] = {
        {"balance", App::total_money, 200},
        {"sound on", App::is_sound, 1},
        {"no consent", App::has_agree, 0},
        {"tutorial not seen", App::first_game, 0},
        {"level", App::role_level, 0},
        {"experience", App::role_exp, 0},
        {"big stage 0 open", [] { return App::getBigGkOpen(0); }, 1},
        {"big stage 1 shut", [] { return App::getBigGkOpen(1); }, 0},
        {"stage 0 open", [] { return App::getSmallGkOpen(0); }, 2},
        {"stage 3 locked", [] { return App::getSmallGkOpen(3); }, 0},
        {"no stars", [] { return App::getSmallGkStar(0); }, 0},
        {"no elixir bonus", [] { return App::getBaseRoleValue(4); }, 0},
        {"no bonus time", App::time_bi_guan_up, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(), c.expected) << c.what;
}

// The accessors of every saved int, by its entry in SavedKey's table (an indexed key at `index`).
struct Accessor {
    // Refers to the table's own entry and not a copy, because the table test compares addresses.
    const SavedInt& entry;
    int index;
    std::function<void(int)> write;
    std::function<int()> read;

    // An indexed key is the name with the index straight after it, so big_gk_open at 2 is stored
    // as "big_gk_open2". Other keys use the bare name.
    std::string key() const { return std::string(entry.key) + (entry.indexed ? std::to_string(index) : ""); }
};

// The rows follow the order of SavedKey::kInts, so a new saved int needs its row at the same
// position. Indexed keys are tried at an index other than 0, since the first stages read as open
// whatever is stored and would hide the written value.
std::vector<Accessor> accessors() {
    return {
        {SavedKey::has_agree, 0, App::set_has_agree, App::has_agree},
        {SavedKey::total_money, 0, App::set_total_money, App::total_money},
        {SavedKey::is_sound, 0, App::set_is_sound, App::is_sound},
        {SavedKey::first_game, 0, App::set_first_game, App::first_game},
        {SavedKey::day_time, 0, App::set_day_time, App::day_time},
        {SavedKey::has_sign_normal, 0, App::set_has_sign_normal, App::has_sign_normal},
        {SavedKey::has_sign_video, 0, App::set_has_sign_video, App::has_sign_video},
        {SavedKey::sign_normal_count, 0, App::set_sign_normal_count, App::sign_normal_count},
        {SavedKey::sign_video_count, 0, App::set_sign_video_count, App::sign_video_count},
        {SavedKey::role_level, 0, App::set_role_level, App::role_level},
        {SavedKey::role_exp, 0, App::set_role_exp, App::role_exp},
        {SavedKey::equip_chou_num0, 0, App::set_equip_chou_num0, App::equip_chou_num0},
        {SavedKey::equip_chou_num1, 0, App::set_equip_chou_num1, App::equip_chou_num1},
        {SavedKey::skill_atk9_level, 0, App::set_skill_atk9_level, App::skill_atk9_level},
        {SavedKey::value_game, 4, [](int v) { App::setBaseRoleValue(4, v); },
         [] { return App::getBaseRoleValue(4); }},
        {SavedKey::big_gk_open, 2, [](int v) { App::setBigGkOpen(2, v); },
         [] { return App::getBigGkOpen(2); }},
        {SavedKey::small_gk_open, 1, [](int v) { App::setSmallGkOpen(1, v); },
         [] { return App::getSmallGkOpen(1); }},
        {SavedKey::small_gk_star, 12, [](int v) { App::setSmallGkStar(12, v); },
         [] { return App::getSmallGkStar(12); }},
        {SavedKey::getVideoCount, 4, [](int v) { App::setVideoCount(4, v); },
         [] { return App::getVideoCount(4); }},
        {SavedKey::music_volume, 0, App::set_music_volume, App::music_volume},
        {SavedKey::effects_volume, 0, App::set_effects_volume, App::effects_volume},
        {SavedKey::wujin_best_time, 1, [](int v) { App::setWujinBestTime(1, v); },
         [] { return App::getWujinBestTime(1); }},
    };
}

// The tests that loop over accessors() would silently pass over a key without a row, so this one
// ties the list to the table. The sizes are asserted first because the loop then uses one index
// for both.
TEST_F(AppProgress, EveryKeyOfTheTableHasItsAccessors) {
    const std::vector<Accessor> all = accessors();
    ASSERT_EQ(all.size(), SavedKey::kInts.size());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(&all[i].entry, SavedKey::kInts[i]) << SavedKey::kInts[i]->key << ": accessors out of step";
}

// The values run 1, 8, 15 and so on, cut to the top of the key's range, so a key whose range ends
// at 1 is written as 1.
TEST_F(AppProgress, EveryKeyReadsItsDefaultThenEachWriteLandsUnderItAndIsSavedAtOnce) {
    int step = 0;
    for (const Accessor& c : accessors()) {
        const std::string key = c.key();
        EXPECT_EQ(c.read(), c.entry.fallback) << key << " on a fresh store";
        // A value inside the key's range, different from the default where the range allows.
        const int value =
            static_cast<int>(std::min<int64_t>(SavedValueRange::of(c.entry).high, 1 + 7 * step++));
        const int saves = prefs.saveCount();
        c.write(value);
        // The fallback 12345 shows up if the setter used another key. It cannot pass for a written
        // value, the largest of which is 1 + 7 * 21 = 148.
        EXPECT_EQ(prefs.getInt(key, 12345), value) << key;
        EXPECT_EQ(c.read(), value) << key;
        // One save more, no fewer and no extra: a write may neither wait for a later save nor be
        // saved twice.
        EXPECT_EQ(prefs.saveCount(), saves + 1) << key;
        EXPECT_FALSE(prefs.hasUnsavedChanges()) << key;
    }
    // A setter that wrote under an additional name, or two that shared one, would change this
    // count. Reading a default stores nothing.
    EXPECT_EQ(prefs.size(), SavedKey::kInts.size());
}

// The values are planted in the store directly, one step outside each end of the range, and the
// getter must answer with the nearest end.
TEST_F(AppProgress, EveryKeyReadsIntoItsRange) {
    for (const Accessor& c : accessors()) {
        const SavedValueRange::Range range = SavedValueRange::of(c.entry);
        // An end at the limit of int has no neighbour to plant, since INT_MAX + 1 does not fit the
        // int the store takes.
        if (range.high < INT_MAX) {
            prefs.setInt(c.key(), static_cast<int>(range.high + 1));
            EXPECT_EQ(c.read(), range.high) << c.key();
        }
        if (range.low > INT_MIN) {
            prefs.setInt(c.key(), static_cast<int>(range.low - 1));
            EXPECT_EQ(c.read(), range.low) << c.key();
        }
    }
}

// The rule sits in the getters, not the setters: the store really holds the 0, as the first check
// shows, and reading turns it into 1 or 2.
TEST_F(AppProgress, FirstStagesStayOpenWhateverIsWritten) {
    App::setBigGkOpen(0, 0);
    App::setSmallGkOpen(0, 0);
    EXPECT_EQ(prefs.getInt("big_gk_open0", 9), 0);
    EXPECT_EQ(App::getBigGkOpen(0), 1);
    EXPECT_EQ(App::getSmallGkOpen(0), 2);
}

// The stamp is year * 10000 + month * 100 + day, so 20 May 2024 gives 20240520. resetDay clears
// both flags when the stored stamp differs from today's and does nothing when they are equal,
// whatever the hour. A clock set back counts as another day too: 20240131 resets after 20240521.
TEST_F(AppProgress, DailyResetClearsSignInFlagsOnceEachCalendarDate) {
    // In order, each menu opening after the one above it; a stored stamp, when given, is put there
    // first, as an older save holds it.
    const struct {
        int year, month, day, hour;
        int stored;  // -1: what the row above left
        bool resets;
        // Capped at 99991231 so that it fits an int: the year 250000 would otherwise need
        // 2500000000 and more.
        int stamp;
    } days[] = {
        {2024, 5, 20, 8, -1, true, 20240520},
        {2024, 5, 20, 23, -1, false, 20240520},
        {2024, 5, 21, 0, -1, true, 20240521},
        {2024, 1, 31, 12, -1, true, 20240131},
        {2024, 2, 1, 12, -1, true, 20240201},
        {2025, 2, 1, 12, -1, true, 20250201},
        {2024, 12, 31, 23, -1, true, 20241231},
        {2025, 1, 1, 0, -1, true, 20250101},
        {2024, 5, 20, 9, 170, true, 20240520},
        {2024, 5, 20, 10, -1, false, 20240520},
        {2024, 2, 1, 9, 61, true, 20240201},
        {2024, 2, 1, 10, -1, false, 20240201},
        {2024, 12, 31, 9, 391, true, 20241231},
        {2024, 12, 31, 10, -1, false, 20241231},
        // A clock past the stamps' last year: its last day, once, and no later date resets again.
        {9999, 12, 31, 9, -1, true, 99991231},
        {10000, 1, 1, 9, -1, false, 99991231},
        {10000, 1, 2, 9, -1, false, 99991231},
        {2024, 5, 20, 9, -1, true, 20240520},
        {250000, 1, 1, 9, -1, true, 99991231},
        {250000, 1, 2, 9, -1, false, 99991231},
    };
    App app_object;
    for (const auto& d : days) {
        // The planted stamps 170, 61 and 391 differ from the eight-digit stamp of their day, so
        // they reset once. The row after each has no planted value and must find the new stamp in
        // place.
        if (d.stored >= 0) prefs.setInt("day_time", d.stored);
        App::set_has_sign_normal(1);
        App::set_has_sign_video(1);
        log.clear();
        clock.set(d.year, d.month, d.day, d.hour, 0, 0);
        // Read after the two setters, which save on their own, so that the difference checked
        // below is resetDay's alone.
        const int saves = prefs.saveCount();
        app_object.resetDay();
        const std::string when = std::to_string(d.year) + "-" + std::to_string(d.month) + "-" +
                                 std::to_string(d.day) + " " + std::to_string(d.hour) + "h";
        EXPECT_EQ(App::day_time(), d.stamp) << when;
        EXPECT_EQ(prefs.getInt("day_time", -1), d.stamp) << when << ": as stored";
        EXPECT_EQ(App::has_sign_normal(), d.resets ? 0 : 1) << when;
        EXPECT_EQ(App::has_sign_video(), d.resets ? 0 : 1) << when;
        EXPECT_EQ(log,
                  d.resets ? std::vector<std::string>{"====== resetDay ====="} : std::vector<std::string>{})
            << when;
        EXPECT_FALSE(prefs.hasUnsavedChanges());
        EXPECT_EQ(prefs.saveCount(), saves + (d.resets ? 1 : 0))
            << when << ": the stamp and both flags together";
    }
}

// Fractions are dropped, not rounded, so 59.9 seconds stays 00:59. There is no hours part: 6000
// seconds is 100 minutes and the first number simply grows to three digits.
TEST_F(AppProgress, TimeToMSShowsWholeMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0.0f, "00:00"},   {59.9f, "00:59"},    {60.0f, "01:00"},
                 {754.5f, "12:34"}, {3599.99f, "59:59"}, {6000.0f, "100:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(App::TimeToMS(c.seconds), c.text) << c.seconds;
}

// The end is reckoned anew from the clock on each call and stored as text. If the first call is
// made at T, the end is T + 60; the second, 1000 seconds later, gives T + 1060 and not the old end
// plus another 60.
TEST_F(AppProgress, CultivationBonusEndsSixtySecondsFromTheClock) {
    EXPECT_EQ(App::current_time(), clock.now().unixSeconds);
    App::SetNextUpTime();
    EXPECT_EQ(prefs.getString("time_bi_guan_up"), std::to_string(clock.now().unixSeconds + 60));
    EXPECT_EQ(App::time_bi_guan_up(), App::current_time() + App::BI_GUAN_UP_CD);
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    clock.advance(1000);
    App::SetNextUpTime();
    EXPECT_EQ(App::time_bi_guan_up(), clock.now().unixSeconds + 60);
}

engine::LocalDateTime localTime(int year, int month, int day, int hour, int minute) {
    engine::LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    return t;
}

// A zone 8 hours east of UTC now that was 7.5 hours east in 1970.
class ShiftedZoneClock final : public engine::Clock {
public:
    int64_t unixSeconds = 1716206400;
    // The 8 * 3600 seconds of the present offset go in first, so that the calendar fields
    // FixedClock works out are those of local time.
    engine::LocalDateTime now() const override {
        engine::FixedClock local;
        local.setUnixSeconds(unixSeconds + 8 * 3600);
        return local.now();
    }
    // 27000 seconds is 7.5 hours and 28800 is 8. The border only has to lie between the epoch and
    // the present, the two times the test asks about.
    int utcOffsetAt(int64_t when) const override { return when < 0x10000000 ? 27000 : 28800; }
};

// Zero is the local time at the epoch, 07:30 on 1 January 1970 at the offset of that day. Present
// local time is 8 hours ahead, so the count runs 8 - 7.5 hours, or 1800 seconds, ahead of Unix
// time. A day before the epoch gives -86400, so earlier times go negative instead of stopping at
// 0.
TEST_F(AppProgress, ClockCountsFromTheLocalTimeOfTheEpoch) {
    ShiftedZoneClock zone;
    services.clock = &zone;
    EXPECT_EQ(App::current_time(), zone.unixSeconds + 1800);
    EXPECT_EQ(App::ConvertDateTimeToLong(localTime(1970, 1, 1, 7, 30)), 0);
    EXPECT_EQ(App::ConvertDateTimeToLong(localTime(1969, 12, 31, 7, 30)), -86400);
}

// Repeats the 1800-second check with the system's own zone rules. TZ belongs to the whole process
// and has to be put back for later tests, so the checks are EXPECT and not ASSERT: a failure must
// still reach the lines that restore it.
TEST_F(AppProgress, SystemClockGivesTheZoneOffsetOfEachInstant) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/Asia/Singapore")) GTEST_SKIP() << "no zone data";
    const char* saved = std::getenv("TZ");
    // Copied at once, since setenv may invalidate the pointer that getenv returned.
    const std::string previous = saved ? saved : "";
    setenv("TZ", "Asia/Singapore", 1);
    // Makes the C library take up the changed TZ, which not every time function does by itself.
    tzset();
    platform::SystemClock system;
    services.clock = &system;
    // Real time moves on during the test, so the value is held between a reading before and one
    // after it.
    const int64_t before = std::time(nullptr);
    const int64_t clockValue = App::current_time();
    const int64_t after = std::time(nullptr);
    EXPECT_EQ(system.utcOffsetAt(0), 27000);
    EXPECT_EQ(system.utcOffsetAt(before), 28800);
    EXPECT_GE(clockValue, before + 1800);
    EXPECT_LE(clockValue, after + 1800);
    if (saved) {
        setenv("TZ", previous.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// checkMoney pays as well as tests: asked for 200 with 200 in hand it returns true and leaves 0,
// and asked for 50 with 49 it returns false and takes nothing. AddMoney never refuses here: 49 -
// 60 stops at 0 and the callback still runs once.
TEST_F(AppProgress, CoinsChangeOnlyWhenTheBalanceCovers) {
    EXPECT_TRUE(App::checkMoney(200));
    EXPECT_EQ(App::total_money(), 0);
    App::set_total_money(49);
    EXPECT_FALSE(App::checkMoney(50));
    EXPECT_EQ(App::total_money(), 49);
    int calls = 0;
    App::AddMoney(-60, [&calls] { ++calls; });
    EXPECT_EQ(App::total_money(), 0) << "the balance stops at 0";
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(prefs.hasUnsavedChanges());
}

// Adding 100 to INT_MAX - 5 in plain int would overflow, so the balance has to be limited without
// forming that sum in an int. The last step comes to INT_MAX + INT_MIN = -1, which the lower limit
// turns into 0.
TEST_F(AppProgress, CoinsSaturateAtTheTopOfTheBalance) {
    App::set_total_money(INT_MAX - 5);
    App::AddMoney(100);
    EXPECT_EQ(App::total_money(), INT_MAX);
    EXPECT_EQ(prefs.getInt("total_money"), INT_MAX) << "saved saturated, never negative";
    App::AddMoney(INT_MAX);
    EXPECT_EQ(App::total_money(), INT_MAX);
    App::AddMoney(INT_MIN);
    EXPECT_EQ(App::total_money(), 0);
}

// Each static is first moved away from its starting value; otherwise a reset that missed it would
// go unnoticed. The two AdsManager statics are covered because App's reset takes them along.
TEST_F(AppProgress, ResetStaticsRestoresTheBattleValues) {
    App::base_atk_speed = 3.0f;
    App::base_hp_add = 500;
    App::game_del_hp = 40;
    App::game_result = App::Result_type::Win;
    App::game_fight_index = 101;
    App::is_boss_battle = true;
    App::is_no_ads = true;
    AdsManager::video_index = 3;
    AdsManager::video_pending = true;
    App::resetStatics();
    EXPECT_EQ(App::base_atk_speed, 1.0f);
    EXPECT_EQ(App::base_hp_add, 0);
    EXPECT_EQ(App::game_del_hp, 0);
    EXPECT_EQ(App::game_result, App::Result_type::Count);
    EXPECT_EQ(App::game_fight_index, 0);
    EXPECT_FALSE(App::is_boss_battle);
    EXPECT_FALSE(App::is_no_ads);
    EXPECT_EQ(AdsManager::video_index, 0);
    EXPECT_FALSE(AdsManager::video_pending);
}

}  // namespace
