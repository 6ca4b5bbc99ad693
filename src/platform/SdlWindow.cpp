/*
 * Wraps one SDL window and remembers two sizes for it: the current one, which the letterbox
 * mapping uses, and the last windowed one, which settings() reports and leaving full screen
 * restores. Resizes by the system arrive through handleEvent() and noteResized(), while the
 * constructor and toggleFullscreen() ask SDL what size they really got. Whether the window is full
 * screen is not stored but read from SDL's flags each time.
 */
#include "platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, const WindowSettings& settings) {
    // Only matters on phones: the game is laid out for landscape.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // A phone's back key reaches the game as a key (SDLK_AC_BACK) instead of closing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Comes after the video start, which the display query needs.
    const Size size = openingSize(settings, desktopSize());
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags);
    if (!window) {
        // SDL counts the starts of a subsystem, so each needs its own quit: here on failure, else
        // in the destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, settings));
}

SdlWindow::SdlWindow(SDL_Window* window, const WindowSettings& settings)
    : window_(window), windowedWidth_(settings.width), windowedHeight_(settings.height) {
    SDL_GetWindowSize(window_, &width_, &height_);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Events of other windows are left alone. A held F11 toggles once, but its repeats are still
// claimed, so they do not reach the game.
bool SdlWindow::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.windowID != SDL_GetWindowID(window_)) return false;
        if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED &&
            event.window.event != SDL_WINDOWEVENT_RESIZED)
            return false;
        noteResized(event.window.data1, event.window.data2);
        return true;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
        if (!event.key.repeat) toggleFullscreen();
        return true;
    }
    return false;
}

void SdlWindow::noteResized(int width, int height) {
    width_ = width;
    height_ = height;
    // A full-screen size, or one the settings would not accept, is current but not worth
    // restoring: going from 1280x720 to a 1920x1080 screen keeps 1280x720 as the windowed size.
    if (isFullscreen() || !WindowSettings::fits(width, height)) return;
    windowedWidth_ = width;
    windowedHeight_ = height;
}

WindowSettings SdlWindow::settings() const {
    return {windowedWidth_, windowedHeight_, isFullscreen()};
}

bool SdlWindow::isFullscreen() const {
    // SDL's desktop flag contains the plain full-screen bit, so this holds for either kind of full
    // screen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

SdlWindow::Size SdlWindow::openingSize(const WindowSettings& settings, std::optional<Size> desktop) {
    if (settings.fullscreen && desktop) return *desktop;
    return {settings.width, settings.height};
}

std::optional<SdlWindow::Size> SdlWindow::desktopSize(int display) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return std::nullopt;
    return Size{mode.w, mode.h};
}

void SdlWindow::toggleFullscreen() {
    const bool entering = !isFullscreen();
    // Without a window manager nobody makes the window the screen's size: it does so itself, and takes
    // back its windowed size on the way out.
    const std::optional<Size> desktop = desktopSize(std::max(SDL_GetWindowDisplayIndex(window_), 0));
    if (entering && desktop) {
        SDL_SetWindowPosition(window_, 0, 0);
        SDL_SetWindowSize(window_, desktop->width, desktop->height);
    }
    SDL_SetWindowFullscreen(window_, entering ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!entering) {
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    // Read back at once, so that the mapping is right before the resize event arrives.
    SDL_GetWindowSize(window_, &width_, &height_);
}

engine::Letterbox SdlWindow::letterbox() const {
    return engine::Letterbox::fit(static_cast<float>(width_), static_cast<float>(height_));
}

engine::Vec2 SdlWindow::windowToCanvas(int x, int y) const {
    return letterbox().windowToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace platform
