/*
 * Turns SDL's events into engine input and app life events, and paces frames by SDL's performance
 * counter. create() settles the window's settings, makes the window and then the graphics device
 * on it, and passes both to the constructor with the audio backend, which services_ comes to own.
 * pumpEvents drains the SDL queue through the mapping functions of the unnamed namespace, after
 * the window has had its chance to take an event. Timing rests on two separate marks, lastCounter_
 * for frameSeconds and frameStart_ for waitForNextFrame, and fixed pacing leaves both where the
 * constructor set them.
 */
#include "platform/DesktopPlatform.h"

#include <SDL.h>

#include <optional>

#include "engine/Input.h"
#include "platform/SdlAudioBackend.h"
#include "platform/SdlGraphicsDevice.h"
#include "platform/SdlWindow.h"
#include "platform/TtfFontRasterizer.h"

namespace platform {

namespace {

// Keys without a case become Unknown, and pumpEvents still passes those on to the input. Key down
// and key up both map through here, so a press and its release name the same key.
engine::Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_w:
            return engine::Key::W;
        case SDLK_a:
            return engine::Key::A;
        case SDLK_s:
            return engine::Key::S;
        case SDLK_d:
            return engine::Key::D;
        case SDLK_UP:
            return engine::Key::Up;
        case SDLK_DOWN:
            return engine::Key::Down;
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_SPACE:
            return engine::Key::Space;
        case SDLK_RETURN:
            return engine::Key::Enter;
        case SDLK_ESCAPE:
            return engine::Key::Escape;
        case SDLK_AC_BACK:
            return engine::Key::Escape;  // Android's back button
        case SDLK_BACKSPACE:
            return engine::Key::Backspace;
        case SDLK_F3:
            return engine::Key::F3;
        case SDLK_F5:
            return engine::Key::F5;
        case SDLK_F11:
            return engine::Key::F11;
        default:
            return engine::Key::Unknown;
    }
}

engine::PadButton padButtonOf(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return engine::PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return engine::PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return engine::PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return engine::PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return engine::PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return engine::PadButton::Start;
        default:
            return engine::PadButton::Unknown;
    }
}

// A finger's place comes as a fraction of the window.
engine::Vec2 fingerOnCanvas(const SdlWindow& window, const SDL_TouchFingerEvent& f) {
    // The fraction becomes a window position first, so fingers take the same road to the canvas as
    // the mouse: f.x = 0.5 in a window 800 wide gives 400.
    return window.windowToCanvas(static_cast<int>(f.x * static_cast<float>(window.width())),
                                 static_cast<int>(f.y * static_cast<float>(window.height())));
}

// Fingers are pointers of their own; SDL's mouse made from a touch, and its touches made from the
// mouse, would count the same press twice.
void handleFinger(const SdlWindow& window, const SDL_Event& e, engine::Input& input) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    const engine::Vec2 at = fingerOnCanvas(window, f);
    if (e.type == SDL_FINGERDOWN) input.pointerDown(f.fingerId, at);
    if (e.type == SDL_FINGERMOTION) input.pointerMove(f.fingerId, at);
    if (e.type == SDL_FINGERUP) input.pointerUp(f.fingerId, at);
}

// The raw range is lopsided: 32767 gives exactly 1, but -32768 gives about -1.00003, which the
// clamp brings back to -1.
float stickValue(int16_t raw) {
    constexpr float kMax = 32767.0f;
    float v = static_cast<float>(raw) / kMax;
    return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}

// The app's life as SDL tells it: a phone's own events, and a desktop window minimised and restored.
std::optional<engine::Application::LifeEvent> lifeEventOf(const SDL_Event& e) {
    using Life = engine::Application::LifeEvent;
    // Going to the background, a phone sends both the "will" and the "did" event, so
    // EnteredBackground can be posted twice in a row. SDL also reports RESTORED when a maximised
    // window returns to its normal size, so EnteredForeground can come without a background before
    // it.
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return Life::EnteredBackground;
        case SDL_APP_DIDENTERFOREGROUND:
            return Life::EnteredForeground;
        case SDL_APP_LOWMEMORY:
            return Life::LowMemory;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) return Life::EnteredBackground;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) return Life::EnteredForeground;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Later steps win: the stored window, then a requested size, then requested fullscreen. With a
// stored fullscreen window, a request for 1280 by 720 opens windowed at that size; with fullscreen
// requested too, it opens fullscreen and the settings still carry 1280 by 720.
WindowSettings DesktopPlatform::windowFor(const WindowRequest& request,
                                          const std::optional<WindowSettings>& stored) {
    WindowSettings settings = stored.value_or(WindowSettings{});
    // A width without a height, or the reverse, is ignored and the stored size stays.
    const bool sized = request.width && request.height;
    if (sized) {
        settings.width = *request.width;
        settings.height = *request.height;
        settings.fullscreen = false;  // a size asked for is a window's
    }
    // Only true is acted on: a false here means "not asked for", so a stored fullscreen window
    // stays fullscreen unless a size was given.
    if (request.fullscreen) settings.fullscreen = true;
    return settings;
}

std::unique_ptr<DesktopPlatform> DesktopPlatform::create(const std::string& title, const std::string& saveDir,
                                                         FramePacing pacing, const WindowRequest& request) {
    const WindowSettings settings = windowFor(request, WindowSettings::load(WindowSettings::pathIn(saveDir)));
    auto window = SdlWindow::create(title, settings);
    if (!window) return nullptr;
    auto device = SdlGraphicsDevice::forWindow(window->sdl(), pacing == FramePacing::Real);
    if (!device) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<DesktopPlatform>(new DesktopPlatform(
        saveDir, pacing, std::move(window), std::move(device), std::make_unique<SdlAudioBackend>()));
}

// audio_ is declared before services_, so it takes the raw pointer before the backend is moved
// away; in the other order it would be null.
DesktopPlatform::DesktopPlatform(const std::string& saveDir, FramePacing pacing,
                                 std::unique_ptr<SdlWindow> window, std::unique_ptr<SdlGraphicsDevice> device,
                                 std::unique_ptr<SdlAudioBackend> audio)
    : audio_(audio.get()),
      services_(saveDir, std::move(audio), std::make_unique<TtfFontRasterizer>()),
      windowFile_(WindowSettings::pathIn(saveDir)),
      pacing_(pacing),
      window_(std::move(window)),
      device_(std::move(device)) {
    // Both marks start together, so the first real frame is measured from here.
    lastCounter_ = SDL_GetPerformanceCounter();
    frameStart_ = lastCounter_;
}

// The order matters: the window's settings are read while the window exists, the gamepad is closed
// before its subsystem quits, and the device goes before the window it was made for.
DesktopPlatform::~DesktopPlatform() {
    keepWindow();
    if (gamepad_) SDL_GameControllerClose(gamepad_);
    device_.reset();
    if (gamepadsOpen_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopPlatform::openAfterFirstFrame() {
    audio_->open();
    if (gamepadsOpen_) return;
    // Set only when the subsystem started, so the destructor quits it exactly when this call
    // succeeded, and a failed start can be tried again.
    gamepadsOpen_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    openGamepads();
}

// A failed save only leaves a warning.
void DesktopPlatform::keepWindow() {
    if (!window_->settings().save(windowFile_))
        services_.app().warn("window: its size could not be kept in " + windowFile_);
}

engine::GraphicsDevice& DesktopPlatform::graphics() {
    return *device_;
}

engine::Letterbox DesktopPlatform::letterbox() const {
    return window_->letterbox();
}

// One gamepad is used at a time: the first that SDL knows as a game controller and that opens. One
// that fails to open is passed over for the next.
void DesktopPlatform::openGamepads() {
    if (gamepad_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        gamepad_ = SDL_GameControllerOpen(i);
        if (gamepad_) return;
    }
}

// An event carries a single axis, so the other one is kept from its last event and both are sent
// together. Axes other than the left stick's change nothing.
void DesktopPlatform::handleGamepadAxis(int axis, int16_t value, engine::Input& input) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = stickValue(value);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = -stickValue(value);  // SDL's y points down
    input.setGamepadStick({stickX_, stickY_});
}

bool DesktopPlatform::pumpEvents(engine::Input& input) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // Comes before the window's handler, which may take the event and so skip the rest of the
        // loop.
        if (auto life = lifeEventOf(e)) services_.app().post(*life);
        if (window_->handleEvent(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on, so events queued behind the quit are still handled before
                // false is returned.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                // A key or button let go while another window has the focus may never be reported
                // here, and would otherwise stay held.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.releaseAll();
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                handleFinger(*window_, e, input);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input.pointerDown(window_->windowToCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input.pointerUp(window_->windowToCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.pointerMove(window_->windowToCanvas(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                input.wheel(static_cast<float>(e.wheel.y));
                break;
            case SDL_KEYDOWN:
                // A held key repeats its down event; only the first counts as a press.
                if (!e.key.repeat) input.keyDown(keyOf(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input.keyUp(keyOf(e.key.keysym.sym));
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // SDL also announces pads already plugged in when its subsystem starts;
                // openGamepads returns at once when one is open.
                openGamepads();
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (gamepad_) SDL_GameControllerClose(gamepad_);
                gamepad_ = nullptr;
                input.setGamepadStick({});
                openGamepads();
                break;
            case SDL_CONTROLLERAXISMOTION:
                handleGamepadAxis(e.caxis.axis, e.caxis.value, input);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                input.padButtonDown(padButtonOf(e.cbutton.button));
                break;
            case SDL_CONTROLLERBUTTONUP:
                input.padButtonUp(padButtonOf(e.cbutton.button));
                break;
            default:
                break;
        }
    }
    // Set again at every pump, so a change of the app's sleep timeout takes hold at the next one.
    if (services_.app().sleepTimeout() == engine::Application::kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    return open;
}

// Under real pacing each call returns the time since the one before and moves the mark, so a
// second call in the same frame would get only the sliver between them.
float DesktopPlatform::frameSeconds() {
    if (pacing_ == FramePacing::Fixed) return kFixedFrameSeconds;
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds =
        static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    return static_cast<float>(seconds);
}

void DesktopPlatform::waitForNextFrame(int targetFrameRate) {
    if (pacing_ == FramePacing::Fixed) return;
    if (targetFrameRate > 0) {
        double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        double budget = 1.0 / targetFrameRate;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq;
        // At a target of 60 the budget is about 16.67 ms; with 10 ms spent, the remaining 6.67 is
        // cut to a delay of 6 whole milliseconds.
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    // Marked after the wait, and also when no rate is set, so the next budget counts only the
    // coming frame's work.
    frameStart_ = SDL_GetPerformanceCounter();
}

}  // namespace platform
