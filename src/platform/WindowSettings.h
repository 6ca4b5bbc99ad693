#pragma once

#include <optional>
#include <string>

namespace platform {

// The desktop window as the player left it: its size when windowed and whether it was full screen.
// Kept between launches in a file of the desktop's own ("window.txt" in the save folder), apart from
// the game's progress in the preference store, so a damaged or missing file costs nothing but the
// default window.
struct WindowSettings {
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr int kSmallestWidth = 320;
    static constexpr int kSmallestHeight = 180;
    static constexpr int kLargestSide = 16384;

    int width = kDefaultWidth;  // window coordinates
    int height = kDefaultHeight;
    bool fullscreen = false;

    static bool fits(int width, int height);
    static std::string pathIn(const std::string& saveDir);
    // None when the file is missing or does not hold a size that fits and a full-screen flag.
    static std::optional<WindowSettings> load(const std::string& path);
    bool save(const std::string& path) const;

    bool operator==(const WindowSettings&) const = default;
};

}  // namespace platform
