/*
 * Checks that SDL finger events become separate pointers in engine::Input, placed in canvas units.
 * Events are queued with the push helpers and handled by pumpEvents, with beginFrame opening each
 * step. Along with real touches the test queues the duplicates SDL makes, mouse events from
 * touches and touches from the mouse, which must not add pointers.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/Input.h"
#include "platform/DesktopPlatform.h"
#include "unit/platform/TempDir.h"

namespace {

// Sets an environment variable for the life of the guard.
class EnvGuard {
public:
    // Keeps the name's pointer without copying it, so the name must outlive the guard. The old
    // value is copied before setenv replaces it.
    EnvGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // An empty old_ means the variable was not set at all, which differs from being set to an
    // empty string, so it is removed again.
    ~EnvGuard() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, and possibly too early.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// x and y are fractions of the window, from 0 to 1, with y growing downwards.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void pushTouchMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // This id is how SDL marks mouse events it derives from a touch.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(DesktopTouch, EachFingerOfSdlsTouchEventsIsAPointerOfItsOwn) {
    // Declared before the platform, so the guards are destroyed after it and the variables hold
    // for its whole life.
    EnvGuard video("SDL_VIDEODRIVER", "dummy");
    EnvGuard audio("SDL_AUDIODRIVER", "dummy");
    TempDir dir;
    auto platform = platform::DesktopPlatform::create("touch", dir.path(), platform::FramePacing::Fixed, {});
    if (!platform) GTEST_SKIP() << "no SDL video";
    engine::Input input;
    platform->pumpEvents(input);  // what the window's opening queued

    // The default window is 16:9, so a fraction of it is that fraction of the canvas.
    input.beginFrame();
    pushFinger(SDL_FINGERDOWN, 5, 0.25f, 0.75f);
    pushTouchMouse(SDL_MOUSEBUTTONDOWN, 320, 540);  // SDL's mouse made of the same touch
    pushFinger(SDL_FINGERDOWN, 6, 0.75f, 0.25f);
    pushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // a touch made of the mouse
    ASSERT_TRUE(platform->pumpEvents(input));
    // Four down events leave two pointers: the touch's mouse copy and the mouse's touch copy are
    // both ignored.
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_EQ(input.pointers()[0].id, 5);
    // The canvas is 1920x1080 with its origin in the centre and y up: (0.25 - 0.5) * 1920 = -480
    // and (0.5 - 0.75) * 1080 = -270.
    EXPECT_NEAR(input.pointers()[0].position.x, -480.0f, 1.0f);
    EXPECT_NEAR(input.pointers()[0].position.y, -270.0f, 1.0f);
    EXPECT_NEAR(input.pointers()[1].position.x, 480.0f, 1.0f);
    EXPECT_NEAR(input.pointers()[1].position.y, 270.0f, 1.0f);
    EXPECT_TRUE(input.wasPointerPressed());
    EXPECT_NEAR(input.pointerPressPosition().x, -480.0f, 1.0f) << "the first finger is the primary";

    input.beginFrame();
    pushFinger(SDL_FINGERMOTION, 5, 0.3f, 0.75f);
    pushFinger(SDL_FINGERUP, 6, 0.75f, 0.25f);
    platform->pumpEvents(input);
    // (0.3 - 0.5) * 1920 = -384.
    EXPECT_NEAR(input.findPointer(5)->position.x, -384.0f, 1.0f);
    // A lifted finger can still be found in the frame of its release, marked as released. The
    // primary finger is still down, so the pointer as a whole counts as held.
    EXPECT_TRUE(input.findPointer(6)->released);
    EXPECT_TRUE(input.isPointerHeld());

    input.beginFrame();
    pushFinger(SDL_FINGERUP, 5, 0.3f, 0.75f);
    platform->pumpEvents(input);
    EXPECT_TRUE(input.wasPointerReleased());
    EXPECT_FALSE(input.isPointerHeld());
}
