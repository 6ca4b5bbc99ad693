#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/DrawList.h"
#include "platform/SdlGraphicsDevice.h"
#include "platform/SdlWindow.h"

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

    window->noteResized(1024, 768);  // 4:3: bars of 96 above and below
    expectNear(window->windowToCanvas(512, 96), {0, 540});
    expectNear(window->windowToCanvas(0, 384), {-960, 0});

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
