/*
 * Feeds made-up SDL key and controller events through DesktopPlatform and checks what
 * engine::Input makes of them. The helpers only queue events; nothing reaches the input until
 * pumpEvents runs. Calling beginFrame separates the three steps, ending the one-frame signals of
 * the last while held buttons stay held.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "engine/Input.h"
#include "platform/DesktopPlatform.h"
#include "unit/platform/TempDir.h"

namespace {

// A desktop platform on SDL's dummy video driver, which makes windows without a display.
std::unique_ptr<platform::DesktopPlatform> openDummy(const std::string& saveDir) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = previous ? previous : "";
    // Must be set before create, since SDL reads the variable when its video starts. It is put
    // back afterwards, so the change does not outlast this call.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto desktop = platform::DesktopPlatform::create("test", saveDir, platform::FramePacing::Fixed, {});
    if (previous)
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    return desktop;
}

// Only the key code is filled in; the rest of the event stays zero.
void pushKey(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
}

void pushPadButton(uint32_t type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<uint8_t>(button);
    SDL_PushEvent(&e);
}

// SDL's axis values run from -32768 to 32767, so 32767 is a stick pushed fully one way.
void pushPadAxis(SDL_GameControllerAxis axis, int16_t value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<uint8_t>(axis);
    e.caxis.value = value;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(DesktopPlatform, APhonesBackKeyAndAControllersButtonsAndStickBecomePlainInput) {
    TempDir dir;
    auto desktop = openDummy(dir.path());
    if (!desktop) GTEST_SKIP() << "no SDL video";
    engine::Input input;

    pushKey(SDLK_AC_BACK);
    desktop->pumpEvents(input);
    EXPECT_TRUE(input.wasBackPressed());

    // Drops the back press made by the key, so the one checked below has to come from the
    // controller.
    input.beginFrame();
    pushPadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
    pushPadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    pushPadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pushPadAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);  // SDL's stick points down as it grows
    desktop->pumpEvents(input);
    EXPECT_TRUE(input.wasPadButtonPressed(engine::PadButton::B));
    EXPECT_TRUE(input.isPadButtonHeld(engine::PadButton::A));
    EXPECT_TRUE(input.wasBackPressed());
    // Full deflection of 32767 becomes 1, and y changes sign because the engine's y grows upwards.
    EXPECT_EQ(input.gamepadStick(), (engine::Vec2{1.0f, -1.0f}));

    // Releasing B ends its hold and leaves A alone. Back is reported for the press itself, so
    // neither the release nor a button still held repeats it.
    input.beginFrame();
    pushPadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B);
    desktop->pumpEvents(input);
    EXPECT_FALSE(input.isPadButtonHeld(engine::PadButton::B));
    EXPECT_TRUE(input.isPadButtonHeld(engine::PadButton::A));
    EXPECT_FALSE(input.wasBackPressed());
}
