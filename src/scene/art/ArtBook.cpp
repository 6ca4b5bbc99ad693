/*
 * Paints pictures and packs them into a limited number of atlases. paint() returns a sprite at
 * once but without a texture, keeping its pixels waiting; finish() places the waiting pictures and
 * completes those same Sprite objects, so they are not ready to draw before it. add() copies a
 * ready image in immediately, ahead of whatever is still waiting.
 */
#include "scene/art/ArtBook.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/Painter.h"

namespace scene {

using engine::Rect;
using engine::SpritePtr;
using engine::Vec2;

// Tries the atlases from oldest to newest and opens another only when none has room. Gives nullopt
// once kMaxAtlases is reached, or when the picture does not fit even a fresh atlas.
std::optional<ArtBook::Cell> ArtBook::allocate(int width, int height) {
    for (auto& atlas : atlases_)
        if (std::optional<Rect> cell = atlas->allocate(width, height)) return Cell{atlas->texture(), *cell};
    if (static_cast<int>(atlases_.size()) >= kMaxAtlases) return std::nullopt;
    std::string name = "battle_art_" + std::to_string(atlases_.size());
    // The first atlas has the full size. Later ones are smaller unless a side exceeds
    // kOverflowSize - 4; a picture of exactly that size still gets the smaller sheet.
    const bool whole = atlases_.empty() || width > kOverflowSize - 4 || height > kOverflowSize - 4;
    const int size = whole ? kAtlasSize : kOverflowSize;
    const int tall = whole ? kAtlasSize : height > kOverflowHeight - 4 ? kOverflowSize : kOverflowHeight;
    atlases_.push_back(std::make_shared<engine::TextureAtlas>(size, tall, std::move(name)));
    atlases_.back()->addSolidPatch();  // life bars then batch with the figures under them
    std::optional<Rect> cell = atlases_.back()->allocate(width, height);
    if (!cell) return std::nullopt;
    return Cell{atlases_.back()->texture(), *cell};
}

std::shared_ptr<engine::Sprite> ArtBook::makeSprite(const Cell& cell, std::string name, Vec2 pivot,
                                                    float pixelsPerUnit) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = cell.texture;
    sprite->region = cell.region;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->name = std::move(name);
    return sprite;
}

SpritePtr ArtBook::paint(std::string name, Rect box, float pixelsPerUnit,
                         const std::function<void(Pen&)>& art, float artScale) {
    // artScale enlarges the drawing but not the sprite's pixelsPerUnit, so a value of 2 makes the
    // picture twice as large in the world.
    float scale = pixelsPerUnit * artScale;
    // Rounding up keeps a partly covered last pixel, and the minimum of 1 gives an empty box a
    // valid image.
    int width = std::max(1, static_cast<int>(std::ceil(box.w * scale)));
    int height = std::max(1, static_cast<int>(std::ceil(box.h * scale)));
    engine::Painter painter(width, height);
    // The pixel where the art's (0, 0) falls, with y counted down. A box {-1, 0, 2, 3} at scale 10
    // gives a 20 by 30 image, origin (10, 30) and pivot (0.5, 0), the middle of the bottom edge.
    Vec2 origin{-box.x * scale, (box.y + box.h) * scale};
    Pen pen(painter, origin, scale);
    art(pen);
    // As painted: the figures' faint edges keep their colour, as they always have.
    auto pixels = std::make_unique<engine::Texture>(width, height);
    painter.writeTo(*pixels, 0, 0, engine::Painter::Edges::AsPainted);
    Vec2 pivot{origin.x / static_cast<float>(width), 1.0f - origin.y / static_cast<float>(height)};
    // The region already has its true size; finish() replaces it with the place in the atlas.
    const Cell unplaced{nullptr, Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}};
    auto sprite = makeSprite(unplaced, std::move(name), pivot, pixelsPerUnit);
    waiting_.push_back({sprite, std::move(pixels)});
    return sprite;
}

SpritePtr ArtBook::add(const engine::Texture& image, std::string name, Vec2 pivot, float pixelsPerUnit) {
    std::optional<Cell> cell = allocate(image.width(), image.height());
    assert(cell && "the battle art outgrew its atlases");
    if (!cell) return nullptr;
    copy(image, *cell);
    return makeSprite(*cell, std::move(name), pivot, pixelsPerUnit);
}

const std::vector<std::shared_ptr<engine::TextureAtlas>>& ArtBook::finish() {
    // Stable, so that pictures of one height keep the order they were painted in, on every run.
    std::stable_sort(waiting_.begin(), waiting_.end(), [](const Waiting& a, const Waiting& b) {
        // Tallest first, so pictures of similar height reach the atlases one after another.
        return a.pixels->height() > b.pixels->height();
    });
    for (Waiting& w : waiting_) {
        std::optional<Cell> cell = allocate(w.pixels->width(), w.pixels->height());
        assert(cell && "the battle art outgrew its atlases");
        // Where asserts are compiled out, a picture without room is passed over and its sprite
        // keeps a null texture.
        if (!cell) continue;
        copy(*w.pixels, *cell);
        w.sprite->texture = cell->texture;
        w.sprite->region = cell->region;
    }
    // The pixels are in the atlases now, so their memory goes; a later finish() places only what
    // was painted since.
    waiting_.clear();
    waiting_.shrink_to_fit();
    return atlases_;
}

// Copies row by row, as the two widths differ, at 4 bytes a pixel. In an atlas 1024 wide, a cell
// at (8, 2) starts at byte 2 * 4096 + 32 = 8224. The cell must be at least as large as the image.
void ArtBook::copy(const engine::Texture& image, const Cell& cell) {
    std::vector<uint8_t>& dst = cell.texture->editPixels();
    const std::vector<uint8_t>& src = image.pixels();
    size_t row = static_cast<size_t>(image.width()) * 4;
    size_t stride = static_cast<size_t>(cell.texture->width()) * 4;
    size_t left = static_cast<size_t>(cell.region.x) * 4;
    size_t top = static_cast<size_t>(cell.region.y);
    for (size_t y = 0; y < static_cast<size_t>(image.height()); ++y)
        std::memcpy(dst.data() + (top + y) * stride + left, src.data() + y * row, row);
}

}  // namespace scene
