/*
 * Checks that log lines reach the disk at once, in order and bounded in length, that the log
 * rotates, and that the save directory is made where it should be. Most tests point a FileLogSink
 * at a fresh TempDir and read the files back through readFile and linesOf while the sink is still
 * open. The quiet-sink test needs no disk, as it registers two lambdas with an Application and
 * compares what each received. The test of the default directory changes an environment variable
 * of the whole process, so it must put the old value back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "platform/FileLogSink.h"
#include "platform/SavePaths.h"
#include "unit/platform/TempDir.h"

using platform::FileLogSink;
using platform::SavePaths;

namespace {

// Binary mode keeps the bytes as the sink wrote them. A file that can't be opened reads as an
// empty string, just like an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// getline drops the '\n' and adds no empty line after a final one, so "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

TEST(FileLogSink, AppendsEachLineFlushedAtOnce) {
    TempDir dir;
    // The stream that writes the earlier line is a temporary that closes at the end of its
    // statement, so the text is on disk before the sink opens the file.
    const std::string log = dir.file("log.txt");
    { std::ofstream(log) << "earlier run\n"; }
    engine::Application app;
    FileLogSink sink(dir.path());
    ASSERT_TRUE(sink.isOpen());
    EXPECT_EQ(sink.path(), log);
    app.addLogSink(sink);
    app.log("====== resetDay =====");
    EXPECT_EQ(readFile(log), "earlier run\n====== resetDay =====\n") << "on disk while the sink is open";
    // An empty line still writes its '\n', which is why the expected text has two in a row.
    app.log("");
    app.log("第二行");
    EXPECT_EQ(readFile(log), "earlier run\n====== resetDay =====\n\n第二行\n");
}

// The terminal stays quiet: the log file takes every line, the terminal's sink only the warnings, and
// every line once the app is verbose.
TEST(FileLogSink, AQuietSinkTakesOnlyWarningsUnlessTheAppIsVerbose) {
    engine::Application app;
    std::vector<std::string> file, terminal;
    app.addLogSink([&](std::string_view line) { file.emplace_back(line); });
    app.addLogSink([&](std::string_view line) { terminal.emplace_back(line); },
                   engine::Application::SinkKind::WarningsUnlessVerbose);
    app.log("====== resetDay =====");
    app.warn("prefs: save failed, will retry: disk full");
    // The switch acts on later lines only: the first line, logged while the app was quiet, is not
    // replayed to the terminal.
    app.setVerbose(true);
    app.log("sign_normal_count = 1");
    EXPECT_EQ(file,
              (std::vector<std::string>{"====== resetDay =====", "prefs: save failed, will retry: disk full",
                                        "sign_normal_count = 1"}));
    EXPECT_EQ(terminal, (std::vector<std::string>{"prefs: save failed, will retry: disk full",
                                                  "sign_normal_count = 1"}));
}

TEST(FileLogSink, UnwritableDirectoryDropsLines) {
    TempDir dir;
    // The directory is never created, so the log can't be opened. The call below must still
    // return, and must not make the directory on the way.
    FileLogSink sink(dir.file("missing"));
    EXPECT_FALSE(sink.isOpen());
    sink("nowhere to go");
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
    EXPECT_TRUE(FileLogSink::standardError().isOpen());
}

TEST(FileLogSink, ALongLineIsCutWithItsLengthAndAHashAndNoCharacterSplit) {
    constexpr size_t kMost = FileLogSink::kLongestLine;
    const std::string han = "武";  // three bytes
    // The limit counts bytes, so kMost characters of three bytes are three times too long and the
    // cut falls among them whatever the prefix.
    const auto chinese = [&](const std::string& before) {
        std::string text = before;  // shifts the characters, so that one of the three is cut inside one
        for (size_t i = 0; i < kMost; ++i)
            text += han;
        return text;
    };
    // The first two lines are exactly kMost bytes, a trailing newline included, and pass
    // unchanged; one byte more and a line is cut.
    const struct {
        std::string line;
        bool whole;
        size_t ascii;  // bytes before the Chinese characters; npos: none follow
    } cases[] = {
        {std::string(kMost, 'a'), true, std::string::npos},
        {std::string(kMost - 1, 'a') + "\n", true, std::string::npos},
        {std::string(kMost + 1, 'a'), false, std::string::npos},
        {"EquipManager 2 = " + std::string(53'000'000, '{'), false, std::string::npos},
        {chinese(""), false, 0},
        {chinese("x"), false, 1},
        {chinese("xy"), false, 2},
    };
    for (const auto& c : cases) {
        const std::string out = FileLogSink::bounded(c.line);
        const std::string what = std::to_string(c.line.size()) + " bytes";
        EXPECT_LE(out.size(), kMost) << what;
        if (c.whole) {
            EXPECT_EQ(out, c.line);
            continue;
        }
        // The tail names the length of the line passed in, not of what is kept: kMost + 1 for the
        // shortest cut line.
        const size_t mark = out.find(" ... [cut: " + std::to_string(c.line.size()) + " bytes, hash ");
        ASSERT_NE(mark, std::string::npos) << out.substr(out.size() - 80);
        EXPECT_GT(mark, kMost - 100) << "all but the tail's room is kept";
        EXPECT_EQ(c.line.compare(0, mark, out, 0, mark), 0) << "the kept part is the line's head";
        EXPECT_EQ(out.back(), ']');
        if (c.ascii != std::string::npos) {
            // The kept Chinese part must be a multiple of three bytes. A cut at a fixed byte 100
            // would leave 100, 99 and 98 bytes after the prefixes of 0, 1 and 2, and only 99
            // divides by three, so the three cases catch a cut that ignores characters.
            EXPECT_EQ((mark - c.ascii) % han.size(), 0u) << what << ": whole characters only";
        }
    }
    // Two long lines alike in their first kilobytes are still told apart.
    std::string first(kMost * 2, 'z'), second = first;
    // Length and head are equal and only the last byte differs, so the hash alone can tell the two
    // apart. It must also be repeatable, as the last check shows.
    second.back() = 'y';
    EXPECT_NE(FileLogSink::bounded(first), FileLogSink::bounded(second));
    EXPECT_EQ(FileLogSink::bounded(first), FileLogSink::bounded(first));
}

TEST(FileLogSink, BothSinksWriteTheCutLine) {
    TempDir dir;
    const std::string line(FileLogSink::kLongestLine * 3, 'q');
    FileLogSink file(dir.path());
    file(line);
    EXPECT_EQ(readFile(dir.file("log.txt")), FileLogSink::bounded(line) + "\n");
    testing::internal::CaptureStderr();
    FileLogSink::standardError()(line);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), FileLogSink::bounded(line) + "\n");
}

TEST(FileLogSink, AFullFileBecomesTheOneOlderFileAndANewOneStarts) {
    TempDir dir;
    const std::string log = dir.file("log.txt"), older = dir.file("log.1.txt");
    // A log grown by an older version of the game, far past the bound.
    { std::ofstream(log) << std::string(3 * FileLogSink::kRotateBytes, 'o') << "\n"; }
    FileLogSink sink(dir.path());
    // The loop below writes through both in turn. If each counted only its own bytes, the file
    // could outgrow the bound unnoticed.
    const FileLogSink copy = sink;  // one file, one count
    sink("first of this launch");
    EXPECT_EQ(readFile(log), "first of this launch\n");
    EXPECT_EQ(std::filesystem::file_size(older), 3 * FileLogSink::kRotateBytes + 1);

    const std::string line(999, 'l');  // 1000 bytes with its '\n'
    // Three times the bound, so the log rotates more than once and the oversized older file from
    // above must be replaced.
    const int64_t lines = 3 * FileLogSink::kRotateBytes / 1000;
    int64_t largest = 0;
    // The number overwrites the start of the filler, so each line keeps its 999 characters, and
    // stoll can read the number back because it stops at the first 'l'.
    for (int64_t i = 0; i < lines; ++i) {
        (i % 2 ? copy : sink)(std::to_string(i) + line.substr(std::to_string(i).size()));
        largest = std::max<int64_t>(largest, std::filesystem::file_size(log));
    }
    EXPECT_LE(largest, FileLogSink::kRotateBytes);
    // With 1000-byte lines, a file that rotates only when the next line won't fit has fewer than
    // 1000 bytes free.
    EXPECT_GT(largest, FileLogSink::kRotateBytes - 1000) << "it rotates only when full";
    EXPECT_LE(std::filesystem::file_size(older), FileLogSink::kRotateBytes) << "the oldest lines are gone";
    // Nothing lost between the two files: the older one ends where the current one begins.
    const std::vector<std::string> was = linesOf(readFile(older)), is = linesOf(readFile(log));
    ASSERT_FALSE(was.empty());
    ASSERT_FALSE(is.empty());
    EXPECT_EQ(std::stoll(was.back()) + 1, std::stoll(is.front()));
    EXPECT_EQ(std::stoll(is.back()), lines - 1);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order. The full list of names also proves that no third
    // file is left.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"log.1.txt", "log.txt"}));
}

TEST(SavePaths, EnsureDirCreatesParentsAndRefusesAFile) {
    TempDir dir;
    const std::string nested = dir.file("a/b/c");
    EXPECT_TRUE(SavePaths::ensureDir(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(SavePaths::ensureDir(nested)) << "already there";
    std::ofstream(dir.file("plain")) << "x";
    EXPECT_FALSE(SavePaths::ensureDir(dir.file("plain")));
}

TEST(SavePaths, DefaultSaveDirIsTheUsersDataDirectory) {
    TempDir dir;
    std::optional<std::string> old;
    // Copied into a string, since the pointer from getenv may not survive setenv. The optional
    // keeps a variable that was unset apart from one set to an empty value.
    if (const char* value = std::getenv("XDG_DATA_HOME")) old = value;
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    const std::string saveDir = SavePaths::defaultSaveDir("wuxia");
    if (old)
        setenv("XDG_DATA_HOME", old->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // The one name passed in appears at both levels of the path.
    EXPECT_EQ(saveDir, dir.file("wuxia/wuxia"));
    EXPECT_TRUE(std::filesystem::is_directory(saveDir));
}
