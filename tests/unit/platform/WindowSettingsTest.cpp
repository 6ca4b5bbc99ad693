/*
 * Tests how the window's size and full-screen flag are written to a small text file and read back,
 * and how a launch picks its window from the command line, the stored settings and the default.
 * load() returns an empty optional for a file it rejects, which windowFor() then takes as nothing
 * stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/DesktopPlatform.h"
#include "platform/WindowSettings.h"
#include "unit/platform/TempDir.h"

using platform::DesktopPlatform;
using platform::WindowSettings;

namespace {

void write(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the caller loads it.
    std::ofstream(path, std::ios::trunc) << text;
}

}  // namespace

TEST(WindowSettings, KeepsTheSizeAndFullScreenAndReadsNothingFromAFileItCannotTrust) {
    TempDir dir;
    const std::string path = WindowSettings::pathIn(dir.path());
    EXPECT_FALSE(WindowSettings::load(path)) << "no file yet";
    const WindowSettings kept{1600, 900, true};
    ASSERT_TRUE(kept.save(path));
    EXPECT_EQ(WindowSettings::load(path), kept);
    ASSERT_TRUE((WindowSettings{1000, 600, false}).save(path));
    EXPECT_EQ(WindowSettings::load(path), (WindowSettings{1000, 600, false})) << "saved over";

    // Each text breaks one rule: missing lines or numbers, a flag other than 0 or 1, a wrong
    // keyword, binary data, or a size too small (100x100) or too large (99999). One bad line
    // rejects the whole file, even when the other is good.
    for (const char* text :
         {"", "window 1280\n", "window 1280 720\nfullscreen 2\n", "window 100 100\nfullscreen 0\n",
          "window 1280 720\nfull 0\n", "size 1280 720\nfullscreen 0\n", "\x01\x02garbage",
          "window 99999 720\nfullscreen 1\n"}) {
        write(path, text);
        EXPECT_FALSE(WindowSettings::load(path)) << text;
    }
    // save() reports failure when the folder does not exist; it does not create it.
    EXPECT_FALSE(WindowSettings{}.save(dir.file("no/such/dir/window.txt")));
}

// The command line wins over the last launch's window, which wins over the default.
TEST(WindowSettings, AWindowAskedForOnTheCommandLineComesBeforeTheOneKept) {
    using Request = DesktopPlatform::WindowRequest;
    const std::optional<WindowSettings> none;
    const std::optional<WindowSettings> kept = WindowSettings{1600, 900, true};
    // A false full-screen flag counts only together with a size: with neither given, the kept
    // 1600x900 full screen returns, while 1000x600 alone opens windowed. The flag alone keeps the
    // stored size, or 1280x720 if there is none.
    const struct {
        Request request;
        std::optional<WindowSettings> stored;
        WindowSettings opened;
    } cases[] = {
        {{}, none, {1280, 720, false}},
        {{}, kept, {1600, 900, true}},
        {{1000, 600, false}, kept, {1000, 600, false}},  // a size asked for is windowed
        {{1000, 600, true}, kept, {1000, 600, true}},
        {{std::nullopt, std::nullopt, true}, WindowSettings{1000, 600, false}, {1000, 600, true}},
        {{std::nullopt, std::nullopt, true}, none, {1280, 720, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopPlatform::windowFor(c.request, c.stored), c.opened)
            << c.opened.width << "x" << c.opened.height << " " << c.opened.fullscreen;
}
