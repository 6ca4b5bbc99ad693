/*
 * Packs images into one texture by handing out cells from left to right along horizontal shelves.
 * Every cell comes from allocate(), at whole-pixel positions, and is then filled by copying,
 * painting or whitening. add() and paint() end in keep(), which makes the sprite findable; cells
 * from allocate() or copyIn() alone have no sprite. Cells aren't freed one by one: clear() resets
 * them all together.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/Painter.h"

namespace engine {

TextureAtlas::TextureAtlas(int width, int height, std::string name, int padding)
    : texture_(std::make_shared<Texture>(width, height, std::move(name))), padding_(std::max(0, padding)) {}

std::optional<Rect> TextureAtlas::allocate(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    // Padding goes on both sides: with padding 2, a 10 x 10 image takes 14 x 14. The first cell
    // starts at (2,2) and the next on that shelf at (16,2).
    int w = width + 2 * padding_, h = height + 2 * padding_;
    if (w > texture_->width()) return std::nullopt;
    // The lowest shelf that fits wastes the least height.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= h && shelf.used + w <= texture_->width() &&
            (!best || shelf.height < best->height))
            best = &shelf;
    // A new shelf takes the height of its first cell for good. Failure changes nothing, so a
    // smaller request may still fit.
    if (!best) {
        if (nextShelfTop_ + h > texture_->height()) return std::nullopt;
        shelves_.push_back({nextShelfTop_, h, 0});
        nextShelfTop_ += h;
        // Taken after push_back, which can move the shelves in memory.
        best = &shelves_.back();
    }
    Rect cell{static_cast<float>(best->used + padding_), static_cast<float>(best->top + padding_),
              static_cast<float>(width), static_cast<float>(height)};
    best->used += w;
    return cell;
}

std::optional<Rect> TextureAtlas::copyIn(const Texture& source, Rect from) {
    // A source whose pixels were released after upload has nothing to copy.
    if (!source.hasPixels()) return std::nullopt;
    // Fractions are cut off. `from` must lie within the source, since its rows are read straight
    // from the buffer.
    const int width = static_cast<int>(from.w), height = static_cast<int>(from.h);
    std::optional<Rect> cell = allocate(width, height);
    if (!cell) return std::nullopt;
    std::vector<uint8_t>& dst =
        texture_->editPixels({static_cast<int>(cell->x), static_cast<int>(cell->y), width, height});
    const std::vector<uint8_t>& src = source.pixels();
    const size_t row = static_cast<size_t>(width) * 4;
    auto offset = [](const Texture& t, float x, float y, int line) {
        return static_cast<std::ptrdiff_t>(
            ((static_cast<size_t>(y) + static_cast<size_t>(line)) * static_cast<size_t>(t.width()) +
             static_cast<size_t>(x)) *
            4);
    };
    for (int y = 0; y < height; ++y)
        std::copy_n(src.begin() + offset(source, from.x, from.y, y), row,
                    dst.begin() + offset(*texture_, cell->x, cell->y, y));
    return cell;
}

SpritePtr TextureAtlas::add(const Texture& image, std::string name, Vec2 pivot, float pixelsPerUnit) {
    const Rect whole{0.0f, 0.0f, static_cast<float>(image.width()), static_cast<float>(image.height())};
    std::optional<Rect> cell = copyIn(image, whole);
    if (!cell) return nullptr;
    return keep(*cell, std::move(name), pivot, pixelsPerUnit);
}

SpritePtr TextureAtlas::paint(int width, int height, std::string name,
                              const std::function<void(Painter&)>& art, Vec2 pivot, float pixelsPerUnit) {
    // The cell is claimed first, so `art` never runs when there is no room.
    std::optional<Rect> cell = allocate(width, height);
    if (!cell) return nullptr;
    Painter painter(width, height);
    art(painter);
    painter.writeTo(*texture_, static_cast<int>(cell->x), static_cast<int>(cell->y));
    return keep(*cell, std::move(name), pivot, pixelsPerUnit);
}

SpritePtr TextureAtlas::keep(Rect region, std::string name, Vec2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture_;
    sprite->region = region;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->name = std::move(name);
    // The atlas shares ownership, so a sprite lives at least until clear(), and longer if a caller
    // holds it.
    sprites_.push_back(sprite);
    return sprite;
}

void TextureAtlas::clear() {
    nextShelfTop_ = 0;
    shelves_.clear();
    sprites_.clear();
    // Editing without an area marks the whole texture for upload.
    std::vector<uint8_t>& pixels = texture_->editPixels();
    std::fill(pixels.begin(), pixels.end(), uint8_t{0});
    // Runs after the shelves are reset and the pixels wiped, so the patch gets a fresh cell and
    // the solid texel is set again.
    if (solidPatch_) addSolidPatch();
}

bool TextureAtlas::addSolidPatch() {
    constexpr int kPatch = 4;  // filtering at its centre reads only white texels
    std::optional<Rect> cell = allocate(kPatch, kPatch);
    if (!cell) return false;
    const int left = static_cast<int>(cell->x), top = static_cast<int>(cell->y);
    std::vector<uint8_t>& pixels = texture_->editPixels({left, top, kPatch, kPatch});
    for (int y = top; y < top + kPatch; ++y) {
        auto row = pixels.begin() + (static_cast<std::ptrdiff_t>(y) * texture_->width() + left) * 4;
        std::fill(row, row + kPatch * 4, uint8_t{255});
    }
    const float half = kPatch * 0.5f;
    // Points at the patch's centre as a fraction of the texture: a cell at x 2 in a width of 64
    // gives (2 + 2) / 64 = 0.0625.
    texture_->setSolidTexel(Vec2{(cell->x + half) / static_cast<float>(texture_->width()),
                                 (cell->y + half) / static_cast<float>(texture_->height())});
    solidPatch_ = true;
    return true;
}

// Searches in the order sprites were added, so the first of two equal names wins; null when none
// matches.
SpritePtr TextureAtlas::find(std::string_view name) const {
    for (const SpritePtr& s : sprites_)
        if (s->name == name) return s;
    return nullptr;
}

}  // namespace engine
