/*
 * Loads and saves images as engine pixels. Loading decodes through SDL_image, converts to
 * four-byte RGBA and copies row by row into a new texture, while saving hands the texture's pixels
 * to libpng's simplified write interface.
 */
#include "platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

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
    // SDL may pad surface rows, so pitch can exceed the packed width * 4. Copying row by row drops
    // the padding: at width 3 each row gives 12 bytes, whatever the pitch.
    size_t row = static_cast<size_t>(rgba->w) * 4;
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(src + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), row,
                    dst.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    return texture;
}

bool savePng(const engine::Texture& texture, const std::string& path) {
    // The pixels are dereferenced below, so an empty texture or one that no longer holds its
    // pixels is refused before a file is touched.
    if (texture.width() <= 0 || texture.height() <= 0 || !texture.hasPixels()) return false;
    // Screenshots are written many a run: light compression writes them several times faster.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The 0 asks for no conversion to 8 bits, as the samples already are.
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, texture.pixels().data(),
                                                 texture.width() * 4, nullptr) != 0;
    png_image_free(&image);
    return written;
}

}  // namespace platform
