#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace scene {

// Writes finished pictures straight into atlases, opening another when one is full. The shelves fill
// best when pictures come tallest first. Atlases after the first may be shorter (as tall as what
// overflows the first needs), unless a picture needs the whole height.
class AtlasPacker {
public:
    explicit AtlasPacker(int atlasSize) : AtlasPacker(atlasSize, atlasSize) {}
    AtlasPacker(int atlasSize, int overflowHeight) : atlasSize_(atlasSize), overflowHeight_(overflowHeight) {}

    // An inset sprite leaves out the picture's outermost pixel, so that filtering never reaches the
    // clear padding (for pictures painted edge to edge). None when the picture is larger than an atlas.
    engine::SpritePtr add(const engine::Painter& art, std::string name, bool inset = false);

    const std::vector<std::shared_ptr<engine::TextureAtlas>>& atlases() const { return atlases_; }

private:
    int atlasSize_;
    int overflowHeight_;
    std::vector<std::shared_ptr<engine::TextureAtlas>> atlases_;
};

}  // namespace scene
