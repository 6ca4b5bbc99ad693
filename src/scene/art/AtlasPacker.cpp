#include "scene/art/AtlasPacker.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace scene {

int AtlasPacker::add(engine::TexturePtr image, bool inset) {
    entries_.push_back({std::move(image), inset});
    return static_cast<int>(entries_.size()) - 1;
}

void AtlasPacker::pack() {
    std::vector<size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first keeps the shelves full.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return entries_[a].image->height() > entries_[b].image->height();
    });
    sprites_.assign(entries_.size(), nullptr);
    for (size_t i : order)
        sprites_[i] = place(entries_[i]);
    entries_.clear();
}

engine::SpritePtr AtlasPacker::place(const Entry& entry) {
    const engine::Texture& image = *entry.image;
    engine::SpritePtr sprite;
    for (const auto& atlas : atlases_)
        if ((sprite = atlas->add(image, image.name()))) break;
    if (!sprite) {
        std::string name = "art" + std::to_string(atlases_.size());
        atlases_.push_back(std::make_shared<engine::TextureAtlas>(atlasSize_, atlasSize_, name));
        sprite = atlases_.back()->add(image, image.name());
    }
    if (!sprite || !entry.inset || image.width() < 3 || image.height() < 3) return sprite;
    auto inset = std::make_shared<engine::Sprite>(*sprite);
    inset->region = {sprite->region.x + 1, sprite->region.y + 1, sprite->region.w - 2, sprite->region.h - 2};
    return inset;
}

}  // namespace scene
