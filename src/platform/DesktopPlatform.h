#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "platform/PlatformServices.h"
#include "platform/WindowSettings.h"

typedef struct _SDL_GameController SDL_GameController;  // NOLINT: SDL's own declaration

namespace platform {

class SdlAudioBackend;
class SdlGraphicsDevice;
class SdlWindow;

// The game in a resizable window: SDL2 video, audio, mouse, touch (each finger a pointer), keys
// and gamepads. The sound device and the gamepads open after the first frame.
class DesktopPlatform final : public Platform {
public:
    // What the command line asks of the window; unset parts come from the last launch's window.
    struct WindowRequest {
        std::optional<int> width;  // with height: a windowed size (windowed unless fullscreen is set)
        std::optional<int> height;
        bool fullscreen = false;
    };

    // None when no window can be opened (no display). Under fixed pacing the window does not wait for
    // the display's refresh either. The window opens as `request` asks, else as the last launch left it
    // (WindowSettings in `saveDir`), where it is kept again when the platform ends.
    static std::unique_ptr<DesktopPlatform> create(const std::string& title, const std::string& saveDir,
                                                   FramePacing pacing, const WindowRequest& request);
    // The window a launch opens: `request` over the `stored` one, over the default.
    static WindowSettings windowFor(const WindowRequest& request,
                                    const std::optional<WindowSettings>& stored);
    ~DesktopPlatform() override;

    engine::Services services() override { return services_.services(); }
    engine::GraphicsDevice& graphics() override;
    engine::Letterbox letterbox() const override;
    bool pumpEvents(engine::Input& input) override;
    float frameSeconds() override;
    void waitForNextFrame(int targetFrameRate) override;
    void openAfterFirstFrame() override;

private:
    DesktopPlatform(const std::string& saveDir, FramePacing pacing, std::unique_ptr<SdlWindow> window,
                    std::unique_ptr<SdlGraphicsDevice> device, std::unique_ptr<SdlAudioBackend> audio);
    void keepWindow();
    void openGamepads();
    void handleGamepadAxis(int axis, int16_t value, engine::Input& input);

    SdlAudioBackend* audio_;  // owned by services_
    PlatformServices services_;
    std::string windowFile_;
    FramePacing pacing_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlGraphicsDevice> device_;
    SDL_GameController* gamepad_ = nullptr;
    bool gamepadsOpen_ = false;
    float stickX_ = 0.0f;
    float stickY_ = 0.0f;
    uint64_t lastCounter_ = 0;
    uint64_t frameStart_ = 0;
};

}  // namespace platform
