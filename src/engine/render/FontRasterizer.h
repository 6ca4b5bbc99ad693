#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Turns a run of UTF-8 text into white glyphs on a transparent texture (tinted when drawn).
class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // Texture of `text` at `pixelSize` (canvas units); none for empty text.
    virtual TexturePtr rasterize(std::string_view utf8, int pixelSize) = 0;
    virtual int lineHeight(int pixelSize) = 0;
};

}  // namespace engine
