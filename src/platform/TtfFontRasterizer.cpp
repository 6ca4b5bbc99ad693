/*
 * Renders strings to RGBA textures with SDL_ttf. rasterize() and lineHeight() get their face from
 * fontAt(), which opens one per pixel size on first use and keeps it in faces_ until the
 * destructor. A failed TTF_Init, a size of zero or less, or a font that will not open all show as
 * a null face, which the callers turn into a null texture or a fallback height.
 */
#include "platform/TtfFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <memory>

namespace platform {

const char* const TtfFontRasterizer::kDefaultFont = WUXIA_FONT_FILE;

namespace {

constexpr int kProbeSize = 16;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// RGBA32 rows of `s` copied into an engine texture (row 0 at the top, as both keep it).
engine::TexturePtr toTexture(SDL_Surface& s) {
    auto texture = std::make_shared<engine::Texture>(s.w, s.h);
    std::vector<uint8_t>& pixels = texture->editPixels();
    size_t rowBytes = static_cast<size_t>(s.w) * 4;
    const auto* src = static_cast<const uint8_t*>(s.pixels);
    // Copied row by row because a surface's pitch may be larger than its width times 4, while the
    // texture rows are packed.
    for (int y = 0; y < s.h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * rowBytes, src + static_cast<size_t>(y) * s.pitch,
                    rowBytes);
    return texture;
}

}  // namespace

TtfFontRasterizer::TtfFontRasterizer(std::string fontPath) : path_(std::move(fontPath)) {
    ttfReady_ = TTF_Init() == 0;  // counted: every rasterizer pairs it with its own TTF_Quit
}

TtfFontRasterizer::~TtfFontRasterizer() {
    // Faces must be closed while the library is still initialised, so this comes before TTF_Quit.
    for (auto& [size, face] : faces_)
        if (face) TTF_CloseFont(face);
    if (ttfReady_) TTF_Quit();
}

_TTF_Font* TtfFontRasterizer::fontAt(int pixelSize) {
    if (!ttfReady_ || pixelSize <= 0) return nullptr;
    // The null entry stays when opening fails, so a bad size is tried once and not again on every
    // call.
    auto [it, inserted] = faces_.try_emplace(pixelSize, nullptr);
    if (inserted) it->second = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
    return it->second;
}

bool TtfFontRasterizer::isUsable() {
    return fontAt(kProbeSize) != nullptr;
}

engine::TexturePtr TtfFontRasterizer::rasterize(std::string_view utf8, int pixelSize) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = fontAt(pixelSize);
    if (!font) return nullptr;
    std::string text(utf8);  // SDL_ttf wants it terminated
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) return nullptr;
    // Blended text comes as ARGB8888, whose byte order in memory differs from the R, G, B, A bytes
    // that toTexture() copies.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) return nullptr;
    engine::TexturePtr texture = toTexture(*rgba);
    SDL_UnlockSurface(rgba.get());
    return texture;
}

int TtfFontRasterizer::lineHeight(int pixelSize) {
    TTF_Font* font = fontAt(pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

}  // namespace platform
