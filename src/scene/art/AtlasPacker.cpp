/*
 * Places finished pictures into shared atlas textures and returns a sprite for each. Both add()
 * overloads take the same path: cellFor() finds or opens room, the pixels are written into that
 * cell, and spriteOf() describes it. The order of calls shapes the layout, because cellFor() tries
 * the open atlases from the first on.
 */
#include "scene/art/AtlasPacker.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace scene {

namespace {

constexpr int kRoom = 4;  // pixels of an atlas that padding and the solid patch may take along a side

}  // namespace

std::optional<AtlasPacker::Cell> AtlasPacker::cellFor(int width, int height) {
    for (const auto& atlas : atlases_)
        if (std::optional<engine::Rect> area = atlas->allocate(width, height)) return Cell{atlas, *area};
    // With an overflow height of 512, a picture 508 rows tall still opens a short atlas, while one
    // of 509 opens one atlasSize_ tall.
    int tall = overflowHeight_;
    if (atlases_.empty())
        tall = firstHeight_;
    else if (height > overflowHeight_ - kRoom)
        tall = atlasSize_;
    auto atlas =
        std::make_shared<engine::TextureAtlas>(atlasSize_, tall, "art" + std::to_string(atlases_.size()));
    atlas->addSolidPatch();  // veils and flat panels then batch with the art around them
    std::optional<engine::Rect> area = atlas->allocate(width, height);
    // The new atlas joins the list only once the picture has a cell in it, so a failed call leaves
    // atlases_ unchanged.
    if (!area) return std::nullopt;
    atlases_.push_back(atlas);
    return Cell{atlas, *area};
}

engine::SpritePtr AtlasPacker::spriteOf(const Cell& cell, std::string name, bool inset) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = cell.home->texture();
    sprite->region = cell.area;
    const engine::Rect& c = cell.area;
    // A 3x3 cell shrinks to its middle pixel; at 2 pixels or fewer along a side nothing would
    // remain, so the region stays whole.
    if (inset && c.w > 2 && c.h > 2) sprite->region = {c.x + 1, c.y + 1, c.w - 2, c.h - 2};
    sprite->name = std::move(name);
    return sprite;
}

engine::SpritePtr AtlasPacker::add(const engine::Painter& art, std::string name, bool inset) {
    std::optional<Cell> cell = cellFor(art.width(), art.height());
    if (!cell) return nullptr;
    art.writeTo(*cell->home->texture(), static_cast<int>(cell->area.x), static_cast<int>(cell->area.y));
    return spriteOf(*cell, std::move(name), inset);
}

engine::SpritePtr AtlasPacker::add(const engine::Texture& image, std::string name, bool inset) {
    std::optional<Cell> cell = cellFor(image.width(), image.height());
    if (!cell) return nullptr;
    engine::Texture& target = *cell->home->texture();
    const auto left = static_cast<size_t>(cell->area.x), top = static_cast<size_t>(cell->area.y);
    // Both are in bytes, 4 to a pixel: a 100-pixel row is 400 bytes, but in a 2048-wide atlas the
    // next one starts 8192 further on.
    const size_t row = static_cast<size_t>(image.width()) * 4,
                 stride = static_cast<size_t>(target.width()) * 4;
    std::vector<uint8_t>& to =
        target.editPixels({static_cast<int>(left), static_cast<int>(top), image.width(), image.height()});
    const std::vector<uint8_t>& from = image.pixels();
    for (size_t y = 0; y < static_cast<size_t>(image.height()); ++y)
        std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    to.begin() + static_cast<std::ptrdiff_t>((top + y) * stride + left * 4));
    return spriteOf(*cell, std::move(name), inset);
}

}  // namespace scene
