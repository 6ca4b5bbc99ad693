/*
 * Finds a folder relative to the executable's own and answers only if it exists as a folder.
 */
#include "platform/ProgramPaths.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace platform {

std::optional<std::string> ProgramPaths::besideExecutable(const std::string& relative) {
    // SDL_GetBasePath needs no SDL_Init; it ends in a separator.
    char* raw = SDL_GetBasePath();
    if (!raw) return std::nullopt;
    const std::filesystem::path base(raw);
    SDL_free(raw);
    std::error_code error;
    // Resolves the dots in the text alone: /opt/bin/ with ../share/x gives /opt/share/x, without
    // looking at symbolic links.
    const std::filesystem::path folder = (base / relative).lexically_normal();
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    std::string path = folder.string();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace platform
