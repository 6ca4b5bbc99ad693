#include "platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

engine::TexturePtr loadPng(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return nullptr;
    auto texture = std::make_shared<engine::Texture>(rgba->w, rgba->h, path);
    std::vector<uint8_t>& dst = texture->editPixels();
    size_t row = static_cast<size_t>(rgba->w) * 4;
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(src + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), row,
                    dst.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    return texture;
}

bool savePng(const engine::Texture& texture, const std::string& path) {
    if (texture.width() <= 0 || texture.height() <= 0 || !texture.hasPixels()) return false;
    // The surface only borrows the pixels for the write.
    auto* pixels = const_cast<uint8_t*>(texture.pixels().data());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.width(), texture.height(), 32,
                                                          texture.width() * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace platform
