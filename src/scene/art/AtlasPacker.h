#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace scene {

// Gathers finished pictures, then packs them tallest first into as few atlases as they need.
class AtlasPacker {
public:
    explicit AtlasPacker(int atlasSize) : atlasSize_(atlasSize) {}

    // A handle for sprite() after pack(). An inset sprite leaves out the picture's outermost pixel,
    // so that filtering never reaches the clear padding (for pictures painted edge to edge).
    int add(engine::TexturePtr image, bool inset = false);
    void pack();

    engine::SpritePtr sprite(int handle) const { return sprites_[static_cast<size_t>(handle)]; }
    const std::vector<std::shared_ptr<engine::TextureAtlas>>& atlases() const { return atlases_; }

private:
    struct Entry {
        engine::TexturePtr image;
        bool inset;
    };

    engine::SpritePtr place(const Entry& entry);

    int atlasSize_;
    std::vector<Entry> entries_;
    std::vector<engine::SpritePtr> sprites_;
    std::vector<std::shared_ptr<engine::TextureAtlas>> atlases_;
};

}  // namespace scene
