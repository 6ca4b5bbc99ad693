#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace platform {

// An image file (PNG, or anything SDL_image reads) as engine pixels; none when it cannot be read.
engine::TexturePtr loadPng(const std::string& path);
// False when the file could not be written.
bool savePng(const engine::Texture& texture, const std::string& path);

}  // namespace platform
