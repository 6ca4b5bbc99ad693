#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/FontRasterizer.h"

struct _TTF_Font;  // SDL_ttf's handle, kept out of this header

namespace platform {

// Text through SDL_ttf: one opened face per pixel size, glyphs rendered white with straight alpha.
// Needs no window, so it serves headless runs too. A missing font file gives no textures.
class TtfFontRasterizer final : public engine::FontRasterizer {
public:
    // The desktop's system font, or the one the APK carries among its assets (WUXIA_FONT_FILE).
    static const char* const kDefaultFont;

    explicit TtfFontRasterizer(std::string fontPath = kDefaultFont);
    ~TtfFontRasterizer() override;
    TtfFontRasterizer(const TtfFontRasterizer&) = delete;
    TtfFontRasterizer& operator=(const TtfFontRasterizer&) = delete;

    engine::TexturePtr rasterize(std::string_view utf8, int pixelSize) override;
    // The font's line skip; `pixelSize` itself when the font cannot be opened.
    int lineHeight(int pixelSize) override;
    // Whether the font file opens at all.
    bool isUsable();

private:
    _TTF_Font* fontAt(int pixelSize);

    std::string path_;
    bool ttfReady_ = false;
    std::unordered_map<int, _TTF_Font*> faces_;  // none for sizes that failed to open
};

}  // namespace platform
