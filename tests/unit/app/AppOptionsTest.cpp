#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

bool parse(std::vector<const char*> args, app::AppOptions& options, std::string& error) {
    args.insert(args.begin(), "wuxia");
    return options.parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(AppOptions, ParsesEveryFlag) {
    app::AppOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--save-dir", "/tmp/s", "--seed", "7", "--headless", "--frames", "0", "--screenshot",
                       "a.png", "--script", "s.txt", "--no-videos", "--debug", "--real-time", "-h"},
                      o, error))
        << error;
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_TRUE(o.noVideos);
    EXPECT_TRUE(o.debug);
    EXPECT_TRUE(o.realTime);
    EXPECT_TRUE(o.help);
}

TEST(AppOptions, RefusesWhatItCannotTakeWithTheReason) {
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
    };
    for (const auto& c : cases) {
        app::AppOptions options;
        std::string error;
        EXPECT_FALSE(parse(c.args, options, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
