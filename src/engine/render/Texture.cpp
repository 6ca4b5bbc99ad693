/*
 * Keeps pixels with a version and one dirty rectangle, so a device can resend only what changed.
 * Edits go through editPixels(), which restores released memory, widens the rectangle and raises
 * the version; uploaded() resets the rectangle and may free the memory.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
uint64_t nextTextureId() {
    static std::atomic<uint64_t> next = 1;  // identities only; pictures may be painted on other threads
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
    return editPixels({0, 0, width_, height_});
}

std::vector<uint8_t>& Texture::editPixels(PixelRect area) {
    restorePixels();
    markDirty(area);
    // Grows even when `area` clips to nothing.
    ++version_;
    return pixels_;
}

void Texture::setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Returning before editPixels() leaves the version alone for a pixel outside.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::vector<uint8_t>& px = editPixels({x, y, 1, 1});
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = a;
}

void Texture::uploaded() const {
    dirtyBase_ = version_;
    dirty_ = {};
    if (!releasedOnUpload_) return;
    std::vector<uint8_t>().swap(pixels_);  // clear() alone would keep the memory
}

void Texture::restorePixels() {
    // Empty pixels with a real size mean they were released.
    if (!pixels_.empty() || width_ <= 0 || height_ <= 0) return;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    markDirty({0, 0, width_, height_});  // the device's copy differs from a cleared buffer everywhere
}

void Texture::markDirty(PixelRect area) {
    int left = std::max(area.x, 0), top = std::max(area.y, 0);
    int right = std::min(area.x + area.width, width_), bottom = std::min(area.y + area.height, height_);
    if (right <= left || bottom <= top) return;
    // An empty rectangle must not be joined, or its zero origin would stretch the result to the
    // top-left corner. Otherwise the union is one box: pixels (0,0) and (9,9) dirty 10 x 10.
    if (!dirty_.empty()) {
        left = std::min(left, dirty_.x);
        top = std::min(top, dirty_.y);
        right = std::max(right, dirty_.x + dirty_.width);
        bottom = std::max(bottom, dirty_.y + dirty_.height);
    }
    dirty_ = {left, top, right - left, bottom - top};
}

}  // namespace engine
