/*
 * Reads and writes the window's size and full-screen flag as two lines of text, a word followed by
 * its numbers. load() accepts a file only when the words, the size and the flag all check out, so
 * callers never get a half-read value.
 */
#include "platform/WindowSettings.h"

#include <filesystem>
#include <fstream>

namespace platform {

namespace {

constexpr const char* kFileName = "window.txt";
constexpr const char* kSizeWord = "window";
constexpr const char* kFullscreenWord = "fullscreen";

}  // namespace

bool WindowSettings::fits(int width, int height) {
    return width >= kSmallestWidth && height >= kSmallestHeight && width <= kLargestSide &&
           height <= kLargestSide;
}

std::string WindowSettings::pathIn(const std::string& saveDir) {
    return (std::filesystem::path(saveDir) / kFileName).string();
}

std::optional<WindowSettings> WindowSettings::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    WindowSettings s;
    std::string sizeWord, fullscreenWord;
    int fullscreen = -1;
    in >> sizeWord >> s.width >> s.height >> fullscreenWord >> fullscreen;
    if (!in || sizeWord != kSizeWord || fullscreenWord != kFullscreenWord) return std::nullopt;
    // The flag must be exactly 0 or 1, and fits() bounds the size: 1280 by 720 passes, 300 by 720
    // is too narrow.
    if (!fits(s.width, s.height) || (fullscreen != 0 && fullscreen != 1)) return std::nullopt;
    s.fullscreen = fullscreen == 1;
    return s;
}

bool WindowSettings::save(const std::string& path) const {
    // Written aside and renamed, so a launch cut short never leaves half a file.
    const std::string aside = path + ".new";
    {
        std::ofstream out(aside, std::ios::trunc);
        out << kSizeWord << ' ' << width << ' ' << height << '\n'
            << kFullscreenWord << ' ' << (fullscreen ? 1 : 0) << '\n';
        // Flushed explicitly so a write error is seen before the rename replaces the old file; the
        // block's end then closes the stream.
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(aside, path, error);
    return !error;
}

}  // namespace platform
