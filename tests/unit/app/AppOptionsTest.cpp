/*
 * Pins down how AppOptions::parse turns a command line into fields and how it words each refusal.
 * The tests go through a small helper that supplies the program name, then look at the returned
 * flag, the fields and the error text. Most of them walk a table of inputs, with new options for
 * each row so that no value carries over from the row before. Error texts are compared whole, so a
 * changed range or a reworded message has to be changed here too.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

// Takes the arguments by value, so putting the program name in front as argv[0] leaves the
// caller's table alone. No null pointer follows the last argument, unlike in a real argv; the
// parser has to go by the count.
bool parse(std::vector<const char*> args, app::AppOptions& options, std::string& error) {
    args.insert(args.begin(), "wuxia");
    return options.parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(AppOptions, ParsesEveryFlag) {
    app::AppOptions o;
    std::string error;
    // Flags with and without a value are mixed on purpose: one that took too many or too few
    // arguments would upset those after it. The values include a zero frame count and a leap day.
    ASSERT_TRUE(parse({"--save-dir",  "/tmp/s",  "--seed",           "7",           "--headless",
                       "--frames",    "0",       "--screenshot",     "a.png",       "--script",
                       "s.txt",       "--clock", "2024-02-29 23:59", "--no-videos", "--debug",
                       "--real-time", "-h",      "--window",         "1600x900",    "--fullscreen",
                       "--data",      "/tmp/d",  "--screen",         "battle:2",    "--verbose"},
                      o, error))
        << error;
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.script, "s.txt");
    // An assertion, not an expectation, because the next lines look inside the optional.
    ASSERT_TRUE(o.clock);
    // The flag carries no seconds, so they must come out as 0.
    EXPECT_EQ((std::array<int, 6>{o.clock->year, o.clock->month, o.clock->day, o.clock->hour, o.clock->minute,
                                  o.clock->second}),
              (std::array<int, 6>{2024, 2, 29, 23, 59, 0}));
    EXPECT_TRUE(o.noVideos);
    EXPECT_TRUE(o.debug);
    EXPECT_TRUE(o.realTime);
    EXPECT_TRUE(o.help);
    EXPECT_EQ(o.windowWidth, 1600);
    EXPECT_EQ(o.windowHeight, 900);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    ASSERT_TRUE(o.screen);
    EXPECT_EQ(o.screen->kind, app::StartScreen::Kind::Battle);
    EXPECT_EQ(o.screen->number, 2);
}

// Stages and endless battles share Kind::Battle and differ only in the number: battle:3 gives 3,
// endless:100 gives 100. Each number has one spelling, so battle:100 and endless:0 are refused
// although their numbers exist under the other name. Names must match to the letter, and a number
// may carry no sign and no trailing text.
TEST(AppOptions, ScreenNamesAScreenOrAStageOrAFightThatExists) {
    using Kind = app::StartScreen::Kind;
    const struct {
        const char* name;
        std::optional<app::StartScreen> screen;
    } cases[] = {
        {"menu", {{Kind::Menu, 0}}},
        {"loadout", {{Kind::Loadout, 0}}},
        {"draws", {{Kind::Draws, 0}}},
        {"elixirs", {{Kind::Elixirs, 0}}},
        {"cultivation", {{Kind::Cultivation, 0}}},
        {"sign-in", {{Kind::SignIn, 0}}},
        {"stage:0", {{Kind::StageSelect, 0}}},
        {"stage:3", {{Kind::StageSelect, 3}}},
        {"battle:0", {{Kind::Battle, 0}}},
        {"battle:3", {{Kind::Battle, 3}}},
        {"endless:100", {{Kind::Battle, 100}}},
        {"endless:101", {{Kind::Battle, 101}}},
        // four stages, two endless battles
        {"stage:4", std::nullopt},
        {"battle:4", std::nullopt},
        {"battle:100", std::nullopt},
        {"endless:99", std::nullopt},
        {"endless:102", std::nullopt},
        {"endless:0", std::nullopt},
        {"stage:-1", std::nullopt},
        {"stage:+1", std::nullopt},
        {"stage:", std::nullopt},
        {"stage", std::nullopt},
        {"stage1", std::nullopt},
        {"stage:1x", std::nullopt},
        {"stage:99999999999", std::nullopt},
        {"Menu", std::nullopt},
        {"signin", std::nullopt},
        {"menu ", std::nullopt},
    };
    for (const auto& c : cases) {
        app::AppOptions o;
        std::string error;
        EXPECT_EQ(parse({"--screen", c.name}, o, error), c.screen.has_value()) << c.name;
        // Stops the test on a mismatch, since the lines below read the optional on the strength of
        // the table.
        ASSERT_EQ(o.screen.has_value(), c.screen.has_value()) << c.name;
        if (c.screen) {
            EXPECT_EQ(o.screen->kind, c.screen->kind) << c.name;
            EXPECT_EQ(o.screen->number, c.screen->number) << c.name;
            // The way back must choose the right prefix from the number alone: 101 has to become
            // endless:101, not battle:101.
            EXPECT_EQ(o.screen->name(), c.name) << "a recording keeps the screen by its name";
            continue;
        }
        // The refused name is quoted unchanged, so the blank at the end of "menu " stays visible
        // in the message.
        EXPECT_EQ(error, std::string("--screen wants menu, stage:0..3, loadout, draws, elixirs, cultivation, "
                                     "sign-in, battle:0..3, endless:100 or endless:101, not '") +
                             c.name + "'");
    }
}

TEST(AppOptions, WindowSizeIsWidthByHeightWithinTheWindowsBounds) {
    // Both bounds are included: 320x180 and 16384x16384 pass, while one pixel less in either
    // direction of the smallest size, or a width of 16385, fails. The separator is a small x, and
    // signs, blanks and a third number are refused.
    const struct {
        const char* value;
        bool taken;
    } cases[] = {{"320x180", true},         {"16384x16384", true}, {"1280x720", true},   {"319x180", false},
                 {"320x179", false},        {"16385x900", false},  {"1280X720", false},  {"1280x", false},
                 {"x720", false},           {"1280x720x1", false}, {"+1280x720", false}, {"1280 x720", false},
                 {"99999999999x720", false}};
    for (const auto& c : cases) {
        app::AppOptions o;
        std::string error;
        EXPECT_EQ(parse({"--window", c.value}, o, error), c.taken) << c.value;
        // A refused size must leave the width unset, not half filled in from the part that could
        // be read.
        EXPECT_EQ(o.windowWidth.has_value(), c.taken) << c.value;
        if (!c.taken) {
            EXPECT_EQ(error, std::string("--window wants a size WxH from 320x180 to 16384x16384, not '") +
                                 c.value + "'");
        }
    }
}

TEST(AppOptions, RefusesWhatItCannotTakeWithTheReason) {
    // A flag does not serve as another's value, so --script followed by --headless lacks one; yet
    // -1 after --seed is taken as a value and refused as a number. 4294967296 is 2^32, one more
    // than 32 unsigned bits hold. An empty value counts as none.
    const struct {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown flag --bogus"},
        {{"--headless", "--bogus", "3"}, "unknown flag --bogus"},
        {{"bogus"}, "unknown flag bogus"},
        {{"--seed"}, "--seed needs a value"},
        {{"--script", "--headless"}, "--script needs a value"},
        {{"--save-dir", ""}, "--save-dir needs a value"},
        {{"--seed", "-1"}, "--seed wants a non-negative number, not '-1'"},
        {{"--seed", "4294967296"}, "--seed wants a non-negative number, not '4294967296'"},
        {{"--frames", "1e3"}, "--frames wants a non-negative number, not '1e3'"},
        {{"--frames", "-5"}, "--frames wants a non-negative number, not '-5'"},
        {{"--clock"}, "--clock needs a value"},
    };
    for (const auto& c : cases) {
        app::AppOptions options;
        std::string error;
        EXPECT_FALSE(parse(c.args, options, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptions, RefusesAClockThatIsNoMomentOfTheCalendar) {
    // Besides impossible dates, this covers wrong shapes: a one-digit month, a T between date and
    // time, added seconds, and +024, which has the width of a year but is not four digits.
    const char* bad[] = {
        "2023-02-29 12:00",  // no leap day that year
        "2024-04-31 12:00",    "2024-13-01 12:00", "2024-00-10 12:00", "2024-05-00 12:00", "2024-05-20 24:00",
        "2024-05-20 12:60",    "1969-12-31 23:59", "2024-05-20",       "2024-5-20 12:00",  "2024-05-20T12:00",
        "2024-05-20 12:00:00", "+024-05-20 12:00", "yesterday",
    };
    for (const char* value : bad) {
        app::AppOptions options;
        std::string error;
        EXPECT_FALSE(parse({"--clock", value}, options, error)) << value;
        EXPECT_EQ(error,
                  std::string("--clock wants a date and time from 1970 on as YYYY-MM-DD HH:MM, not '") +
                      value + "'");
    }
    app::AppOptions options;
    std::string error;
    // The first and the last minute of the accepted range; 1969-12-31 23:59 above is the minute
    // just before it.
    EXPECT_TRUE(parse({"--clock", "1970-01-01 00:00"}, options, error)) << error;
    EXPECT_TRUE(parse({"--clock", "9999-12-31 23:59"}, options, error)) << error;
}

}  // namespace
