#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/render/Letterbox.h"
#include "platform/WindowSettings.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The game's resizable landscape window, titled "武侠". F11 toggles desktop full screen. Window
// coordinates (those of mouse and touch events) map to canvas units through the letterbox.
class SdlWindow {
public:
    static constexpr int kDefaultWidth = WindowSettings::kDefaultWidth;
    static constexpr int kDefaultHeight = WindowSettings::kDefaultHeight;

    // Starts SDL video for as long as the window lives; none when there is no display. `settings`
    // gives the size when windowed and whether it opens full screen.
    static std::unique_ptr<SdlWindow> create(const std::string& title, const WindowSettings& settings = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // The size the window is made at: full screen, the display's (the `desktop` one, where known), so
    // that it fills the screen even where no window manager resizes it; else the windowed size.
    static Size openingSize(const WindowSettings& settings, std::optional<Size> desktop);
    // The display's size in window coordinates; none without a display.
    static std::optional<Size> desktopSize(int display = 0);

    // Takes the window's own events (resizes, F11); true when the event was one of them.
    bool handleEvent(const SDL_Event& event);
    // A new size in window coordinates, as the system reports it.
    void noteResized(int width, int height);
    void toggleFullscreen();
    bool isFullscreen() const;

    // The size when windowed (the last one seen while windowed) and the full-screen state, as the
    // next launch should open it.
    WindowSettings settings() const;

    // Size in window coordinates.
    int width() const { return width_; }
    int height() const { return height_; }
    engine::Letterbox letterbox() const;
    engine::Vec2 windowToCanvas(int x, int y) const;

private:
    SdlWindow(SDL_Window* window, const WindowSettings& settings);

    SDL_Window* window_;
    int width_ = 0;
    int height_ = 0;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
};

}  // namespace platform
