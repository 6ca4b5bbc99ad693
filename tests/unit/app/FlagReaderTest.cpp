/*
 * Registers flags on a reader, runs argument lists through it and checks the stored values, the
 * exit code and the printed text. A small options struct plays the part of a real program's
 * options: it binds its fields to flags and supplies the usage line. The helper below passes it to
 * the reader's convenience call, which either lets the program go on or names an exit code. One
 * test uses the reader directly, to reach the other treatment of empty values.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/FlagReader.h"

namespace {

using app::FlagReader;

// An executable's options in miniature: one switch, one text, one checked number.
struct Options {
    bool loud = false;
    bool help = false;
    std::string name;
    int count = 0;

    // The flags are bound to the fields themselves, so reading the arguments writes straight into
    // this object. The reader lives only for this call, which keeps the captured this valid.
    bool parse(int argc, const char* const* argv, std::string& error) {
        FlagReader flags(FlagReader::EmptyValue::IsMissing);
        flags.toggle("--loud", loud).toggle("--help", help).text("--name", name);
        flags.value("--count", [this](std::string_view value, std::string& e) {
            // The order matters: count is compared with 1 only after the text was read as a
            // number. "0" is a number but fails the second test.
            if (!FlagReader::number(value, count) || count < 1)
                return FlagReader::bad(e, "--count", "1 or more", value);
            return true;
        });
        return flags.read(argc, argv, error);
    }
    // Has no line break at its end; the expected outputs below show one after it.
    static const char* usage() { return "usage: tool [--loud] [--name N] [--count C]"; }
};

// An empty result means the program should go on; a number is the code to exit with.
std::optional<int> run(std::vector<const char*> args, Options& options) {
    args.insert(args.begin(), "tool");
    return FlagReader::readOrExit("tool", options, static_cast<int>(args.size()), args.data());
}

TEST(FlagReader, TakesSwitchesAndValuesAndGoesOn) {
    Options o;
    EXPECT_EQ(run({"--loud", "--name", "a b", "--count", "3"}, o), std::nullopt);
    EXPECT_TRUE(o.loud);
    EXPECT_EQ(o.name, "a b");
    EXPECT_EQ(o.count, 3);
}

// The text starts as "unset" so that storing an empty value can be told from storing nothing.
TEST(FlagReader, AnEmptyValueIsAValueWhereTheReaderSaysSo) {
    std::string text = "unset";
    FlagReader flags(FlagReader::EmptyValue::IsAValue);
    flags.text("--dir", text);
    const char* argv[] = {"tool", "--dir", ""};
    std::string error;
    EXPECT_TRUE(flags.read(3, argv, error)) << error;
    EXPECT_EQ(text, "");
}

// A refusal exits with 2 and writes only to the error stream; asking for help exits with 0 and
// writes only to standard output.
TEST(FlagReader, ARefusalPrintsTheReasonAndTheUsageAndHelpPrintsTheUsage) {
    const struct {
        std::vector<const char*> args;
        int exit;
        std::string out, err;
    } cases[] = {
        {{"--count", "0"},
         2,
         "",
         "tool: --count wants 1 or more, not '0'\nusage: tool [--loud] [--name N] [--count C]\n"},
        {{"--count"}, 2, "", "tool: --count needs a value\nusage: tool [--loud] [--name N] [--count C]\n"},
        {{"--name", "--loud"},
         2,
         "",
         "tool: --name needs a value\nusage: tool [--loud] [--name N] [--count C]\n"},
        {{"-x"}, 2, "", "tool: unknown flag -x\nusage: tool [--loud] [--name N] [--count C]\n"},
        {{"--loud", "--help"}, 0, "usage: tool [--loud] [--name N] [--count C]\n", ""},
    };
    for (const auto& c : cases) {
        Options options;
        // Both streams are captured before the run, so a message sent to the wrong one shows up as
        // a mismatch.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> exit = run(c.args, options);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exit, c.exit) << c.err;
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
    }
}

}  // namespace
