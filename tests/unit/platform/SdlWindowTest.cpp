#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/DrawList.h"
#include "platform/DesktopPlatform.h"
#include "platform/SdlGraphicsDevice.h"
#include "platform/SdlWindow.h"
#include "platform/WindowSettings.h"
#include "unit/platform/TempDir.h"

using platform::SdlWindow;

namespace {

void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST(SdlWindow, MapsWindowPointsToCanvasUnitsThroughTheLetterboxAcrossResizes) {
    // The dummy driver makes windows without a display.
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = SdlWindow::create("test");
    if (previous)
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    if (!window) GTEST_SKIP() << "no SDL video";
    EXPECT_EQ(window->width(), SdlWindow::kDefaultWidth);
    expectNear(window->windowToCanvas(0, 0), {-960, 540});
    expectNear(window->windowToCanvas(640, 360), {0, 0});

    // The canvas takes the window's width from 4:3 to 21:9, and only beyond gets bars.
    window->noteResized(1024, 768);  // 4:3: 1440 units across
    expectNear(window->windowToCanvas(512, 0), {0, 540});
    expectNear(window->windowToCanvas(0, 384), {-720, 0});
    window->noteResized(2400, 1080);  // 20:9
    expectNear(window->windowToCanvas(0, 1080), {-1200, -540});
    expectNear(window->windowToCanvas(2400, 0), {1200, 540});
    window->noteResized(1280, 1024);  // 5:4: 4:3's canvas with bars of 32 above and below
    expectNear(window->windowToCanvas(640, 32), {0, 540});
    expectNear(window->windowToCanvas(0, 512), {-720, 0});
    window->noteResized(1280, 720);

    // The window's own device draws into it.
    auto device = platform::SdlGraphicsDevice::forWindow(window->sdl(), false);
    ASSERT_TRUE(device);
    engine::DrawList list;
    engine::Quad q;
    q.corners[0] = {-960, -540};
    q.corners[1] = {960, -540};
    q.corners[2] = {960, 540};
    q.corners[3] = {-960, 540};
    list.add(q);
    device->render(list, engine::Color::black());
    device->present();
    engine::TexturePtr frame = device->captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), SdlWindow::kDefaultWidth);
    EXPECT_EQ(frame->pixels()[(360 * static_cast<size_t>(frame->width()) + 640) * 4], 255);
    device.reset();

    bool before = window->isFullscreen();
    window->toggleFullscreen();
    EXPECT_NE(window->isFullscreen(), before);
    window->toggleFullscreen();
    EXPECT_EQ(window->isFullscreen(), before);
}

// The window keeps its windowed size through full screen, so the next launch opens the window the
// player left, full screen or not; the desktop keeps it in its own file when it ends.
TEST(SdlWindow, KeepsItsWindowedSizeThroughFullScreenForTheNextLaunch) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // A guard restores the variable on the skip and failed-assertion paths too. It is declared
    // before the windows and platforms, so it is destroyed after them and the dummy driver stays
    // chosen throughout.
    struct Restore {
        bool had;
        std::string value;
        ~Restore() {
            if (had)
                setenv("SDL_VIDEODRIVER", value.c_str(), 1);
            else
                unsetenv("SDL_VIDEODRIVER");
        }
    } restore{previous != nullptr, kept};

    auto window = SdlWindow::create("test", {1000, 600, false});
    if (!window) GTEST_SKIP() << "no SDL video";
    EXPECT_EQ(window->width(), 1000);
    EXPECT_EQ(window->settings(), (platform::WindowSettings{1000, 600, false}));
    window->noteResized(1100, 700);
    window->toggleFullscreen();
    window->noteResized(1920, 1080);  // the screen's size, not the window's
    // The size is the last one reported while windowed, 1100 by 700; the report made during full
    // screen is left out.
    EXPECT_EQ(window->settings(), (platform::WindowSettings{1100, 700, true}));
    window.reset();

    TempDir dir;
    auto first = platform::DesktopPlatform::create("test", dir.path(), platform::FramePacing::Fixed,
                                                   {1000, 600, false});
    ASSERT_TRUE(first);
    // Destroying the platform is what writes the settings file, so this has to come before the
    // load.
    first.reset();
    EXPECT_EQ(platform::WindowSettings::load(platform::WindowSettings::pathIn(dir.path())),
              (platform::WindowSettings{1000, 600, false}));
    // This launch passes default settings, so a width of 1000 has to come from the saved file.
    auto second = platform::DesktopPlatform::create("test", dir.path(), platform::FramePacing::Fixed, {});
    ASSERT_TRUE(second);
    auto& device = static_cast<platform::SdlGraphicsDevice&>(second->graphics());
    EXPECT_FLOAT_EQ(device.letterbox().width, 1000.0f) << "opened as the first launch left it";
}

// Full screen opens at the display's size: where no window manager resizes a window that asks for
// full screen (a plain X server), a window made at its windowed size would show a cropped picture.
TEST(SdlWindow, OpensFullScreenAtTheDisplaysSizeAndWindowedAtItsOwn) {
    using Size = SdlWindow::Size;
    const struct {
        const char* name;
        platform::WindowSettings settings;
        std::optional<Size> desktop;
        Size opened;
    } cases[] = {
        {"full screen, bigger than the display", {2400, 1080, true}, Size{1280, 720}, {1280, 720}},
        {"full screen, no display known", {2400, 1080, true}, std::nullopt, {2400, 1080}},
        {"windowed", {2400, 1080, false}, Size{1280, 720}, {2400, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SdlWindow::openingSize(c.settings, c.desktop), c.opened);
    }
}
