/*
 * Pushes SDL application and window events into the queue, pumps them through DesktopPlatform and
 * checks which life events the Application reports. The cases share one platform and run in order,
 * so the state left by one is the start of the next. The test is skipped when no platform can be
 * made.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "platform/DesktopPlatform.h"
#include "unit/platform/TempDir.h"

namespace {

using Life = engine::Application::LifeEvent;

// The dummy driver makes windows without a display.
std::unique_ptr<platform::DesktopPlatform> dummyPlatform(const std::string& saveDir) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied, because the setenv below may invalidate the string getenv returned.
    const std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto made = platform::DesktopPlatform::create("test", saveDir, platform::FramePacing::Fixed, {});
    if (previous)
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    // By now the variable is back to its former value, or unset if it had none, so later tests in
    // the process see the environment unchanged.
    return made;
}

void push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it. A failed
    // ASSERT here leaves this helper, not the calling test.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

TEST(DesktopPlatformLife, TheDevicesAndTheWindowsLifeEventsReachTheAppOnceEach) {
    TempDir dir;
    auto desktop = dummyPlatform(dir.path());
    if (!desktop) GTEST_SKIP() << "no SDL video";
    engine::Application& app = *desktop->services().app;
    engine::Input input;
    desktop->pumpEvents(input);
    // Throws away whatever opening the window reported, so the first case starts from an empty
    // list.
    app.takeLifeEvents();

    struct Case {
        const char* what;
        std::vector<std::pair<Uint32, Uint8>> events;
        std::vector<Life> heard;
    };
    // The will and did events of one change must merge into a single life event. A restore counts
    // as a return to the foreground only after a minimise, so restoring a maximised window reports
    // nothing.
    const std::vector<Case> cases = {
        {"a phone going away and back",
         {{SDL_APP_WILLENTERBACKGROUND, 0},
          {SDL_APP_DIDENTERBACKGROUND, 0},
          {SDL_APP_WILLENTERFOREGROUND, 0},
          {SDL_APP_DIDENTERFOREGROUND, 0}},
         {Life::EnteredBackground, Life::EnteredForeground}},
        {"a low-memory warning", {{SDL_APP_LOWMEMORY, 0}}, {Life::LowMemory}},
        {"a window minimised and restored",
         {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED}},
         {Life::EnteredBackground, Life::EnteredForeground}},
        {"a maximised window restored", {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED}}, {}},
    };
    for (const Case& c : cases) {
        // A case's events are queued together and handled by a single pump.
        for (auto [type, windowEvent] : c.events)
            push(type, windowEvent);
        EXPECT_TRUE(desktop->pumpEvents(input)) << c.what;
        EXPECT_EQ(app.takeLifeEvents(), c.heard) << c.what;
    }
}
