#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace scene {

// Writes finished pictures straight into atlases, opening another when one is full. The shelves fill
// best when pictures come tallest first. Atlases after the first may be shorter (as tall as what
// overflows the first needs), unless a picture needs the whole height; the first may be shorter too.
class AtlasPacker {
public:
    explicit AtlasPacker(int atlasSize) : AtlasPacker(atlasSize, atlasSize) {}
    AtlasPacker(int atlasSize, int overflowHeight, int firstHeight = 0)
        : atlasSize_(atlasSize),
          overflowHeight_(overflowHeight),
          firstHeight_(firstHeight ? firstHeight : atlasSize) {}

    // An inset sprite leaves out the picture's outermost pixel, so that filtering never reaches the
    // clear padding (for pictures painted edge to edge). None when the picture is larger than an atlas.
    engine::SpritePtr add(const engine::Painter& art, std::string name, bool inset = false);
    // The same for a picture already turned into bytes (Painter::writeTo at its origin): the same cell
    // and the same pixels as adding its painter.
    engine::SpritePtr add(const engine::Texture& image, std::string name, bool inset = false);

    const std::vector<std::shared_ptr<engine::TextureAtlas>>& atlases() const { return atlases_; }

private:
    struct Cell {
        std::shared_ptr<engine::TextureAtlas> home;
        engine::Rect area;
    };

    // Room for a picture: in the first atlas that has it, else in a new one.
    std::optional<Cell> cellFor(int width, int height);
    static engine::SpritePtr spriteOf(const Cell& cell, std::string name, bool inset);

    int atlasSize_;
    int overflowHeight_;
    int firstHeight_;
    std::vector<std::shared_ptr<engine::TextureAtlas>> atlases_;
};

}  // namespace scene
