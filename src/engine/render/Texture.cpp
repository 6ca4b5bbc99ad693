#include "engine/render/Texture.h"

namespace engine {

namespace {
uint64_t nextTextureId() {
    static uint64_t next = 1;  // identities only; textures live on the main thread
    return next++;
}
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(width),
      height_(height),
      name_(std::move(name)),
      id_(nextTextureId()),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

std::vector<uint8_t>& Texture::editPixels() {
    restorePixels();
    ++version_;
    return pixels_;
}

void Texture::setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    restorePixels();
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = r;
    pixels_[i + 1] = g;
    pixels_[i + 2] = b;
    pixels_[i + 3] = a;
    ++version_;
}

void Texture::uploaded() const {
    if (!releasedOnUpload_) return;
    std::vector<uint8_t>().swap(pixels_);  // clear() alone would keep the memory
}

void Texture::restorePixels() {
    if (!pixels_.empty() || width_ <= 0 || height_ <= 0) return;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

}  // namespace engine
