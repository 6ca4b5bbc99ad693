#include "platform/SavePaths.h"

#include <SDL.h>
#if defined(__ANDROID__)
#include <SDL_system.h>
#endif

#include <filesystem>
#include <system_error>

namespace platform {

std::string SavePaths::defaultSaveDir(const std::string& name) {
#if defined(__ANDROID__)
    // The app's own internal storage: private to it, kept across updates, gone when uninstalled.
    if (const char* internal = SDL_AndroidGetInternalStoragePath()) return internal;
#endif
    // SDL_GetPrefPath needs no SDL_Init.
    char* raw = SDL_GetPrefPath(name.c_str(), name.c_str());
    if (!raw) return ".";
    std::string dir(raw);
    SDL_free(raw);
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    ensureDir(dir);
    return dir;
}

bool SavePaths::ensureDir(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

}  // namespace platform
