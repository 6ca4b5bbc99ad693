#include "platform/SdlFileSource.h"

#include <SDL.h>

#include <memory>

namespace platform {

namespace {

struct RwClose {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

constexpr size_t kChunk = 64 * 1024;

}  // namespace

std::optional<std::string> SdlFileSource::read(const std::string& path) {
    std::unique_ptr<SDL_RWops, RwClose> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[kChunk];
    // SDL_RWread gives 0 at the end and on an error alike; only an error leaves SDL's error set (a
    // folder opens on Linux and fails its first read).
    SDL_ClearError();
    while (const size_t got = SDL_RWread(file.get(), chunk, 1, sizeof chunk))
        bytes.append(chunk, got);
    if (*SDL_GetError() != '\0') return std::nullopt;
    return bytes;
}

}  // namespace platform
