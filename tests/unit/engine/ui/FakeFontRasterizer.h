#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontRasterizer.h"

// Every character is kGlyphWidth wide and the texture is named after its text, so tests can read what
// a layout put where without a real font.
class FakeFontRasterizer final : public engine::FontRasterizer {
public:
    static constexpr int kGlyphWidth = 10;
    static constexpr int kLineGap = 4;

    engine::TexturePtr rasterize(std::string_view utf8, int pixelSize) override {
        calls.emplace_back(utf8);
        int glyphs = 0;
        for (unsigned char c : utf8)
            glyphs += (c & 0xC0) != 0x80;  // lead bytes only
        if (glyphs == 0) return nullptr;
        return std::make_shared<engine::Texture>(glyphs * kGlyphWidth, pixelSize, std::string(utf8));
    }
    int lineHeight(int pixelSize) override { return pixelSize + kLineGap; }

    std::vector<std::string> calls;
};
