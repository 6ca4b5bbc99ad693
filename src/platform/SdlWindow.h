#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The game's resizable landscape window, titled "武侠". F11 toggles desktop full screen. Window
// coordinates (those of mouse and touch events) map to canvas units through the letterbox.
class SdlWindow {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // Starts SDL video for as long as the window lives; none when there is no display.
    static std::unique_ptr<SdlWindow> create(const std::string& title, int width = kDefaultWidth,
                                             int height = kDefaultHeight);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }

    // Takes the window's own events (resizes, F11); true when the event was one of them.
    bool handleEvent(const SDL_Event& event);
    // A new size in window coordinates, as the system reports it.
    void noteResized(int width, int height);
    void toggleFullscreen();
    bool isFullscreen() const;

    // Size in window coordinates.
    int width() const { return width_; }
    int height() const { return height_; }
    engine::Letterbox letterbox() const;
    engine::Vec2 windowToCanvas(int x, int y) const;

private:
    explicit SdlWindow(SDL_Window* window);

    SDL_Window* window_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
