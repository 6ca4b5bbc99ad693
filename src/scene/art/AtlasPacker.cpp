#include "scene/art/AtlasPacker.h"

#include <optional>
#include <utility>

namespace scene {

namespace {

constexpr int kRoom = 4;  // pixels of an atlas that padding and the solid patch may take along a side

}  // namespace

engine::SpritePtr AtlasPacker::add(const engine::Painter& art, std::string name, bool inset) {
    std::optional<engine::Rect> cell;
    std::shared_ptr<engine::TextureAtlas> home;
    for (const auto& atlas : atlases_)
        if ((cell = atlas->allocate(art.width(), art.height()))) {
            home = atlas;
            break;
        }
    if (!cell) {
        const int height = atlases_.empty() || art.height() > overflowHeight_ - kRoom ? atlasSize_ : overflowHeight_;
        auto atlas =
            std::make_shared<engine::TextureAtlas>(atlasSize_, height, "art" + std::to_string(atlases_.size()));
        atlas->addSolidPatch();  // veils and flat panels then batch with the art around them
        cell = atlas->allocate(art.width(), art.height());
        if (!cell) return nullptr;
        atlases_.push_back(atlas);
        home = atlas;
    }
    art.writeTo(*home->texture(), static_cast<int>(cell->x), static_cast<int>(cell->y));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = home->texture();
    sprite->region = *cell;
    if (inset && cell->w > 2 && cell->h > 2)
        sprite->region = {cell->x + 1, cell->y + 1, cell->w - 2, cell->h - 2};
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace scene
