#include <gtest/gtest.h>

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

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(FileLogSink, AppendsEachLineFlushedAtOnce) {
    TempDir dir;
    const std::string log = dir.file("log.txt");
    { std::ofstream(log) << "earlier run\n"; }
    engine::Application app;
    FileLogSink sink(dir.path());
    ASSERT_TRUE(sink.isOpen());
    EXPECT_EQ(sink.path(), log);
    app.addLogSink(sink);
    app.log("====== resetDay =====");
    EXPECT_EQ(readFile(log), "earlier run\n====== resetDay =====\n") << "on disk while the sink is open";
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
    FileLogSink sink(dir.file("missing"));
    EXPECT_FALSE(sink.isOpen());
    sink("nowhere to go");
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
    EXPECT_TRUE(FileLogSink::standardError().isOpen());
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
    if (const char* value = std::getenv("XDG_DATA_HOME")) old = value;
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    const std::string saveDir = SavePaths::defaultSaveDir("wuxia");
    if (old)
        setenv("XDG_DATA_HOME", old->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(saveDir, dir.file("wuxia/wuxia"));
    EXPECT_TRUE(std::filesystem::is_directory(saveDir));
}
