#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "scene/art/Pen.h"

namespace scene {

// The atlases the battle art is painted into: a new one opens only when a sprite fits in none of the
// open ones, and there are never more than kMaxAtlases, so a battle frame switches textures rarely.
// Painted pictures wait until finish() and are then packed tallest first: shelves so filled waste so
// little that all of a battle frame's art shares the first atlas.
class ArtBook {
public:
    static constexpr int kAtlasSize = 2048;
    // Later atlases only take what overflows the first: a smaller one is quicker to make.
    static constexpr int kOverflowSize = 1024;
    // They are that wide and half as tall, unless a picture needs more: what overflows takes about 360
    // rows.
    static constexpr int kOverflowHeight = 512;
    static constexpr int kMaxAtlases = 3;

    // A sprite covering `box` (art units: left, bottom, width, height) with its pivot at the art
    // origin. It is `artScale` world units per art unit and `pixelsPerUnit` pixels per world unit. It
    // has its size at once, its texture and place from finish().
    engine::SpritePtr paint(std::string name, engine::Rect box, float pixelsPerUnit,
                            const std::function<void(Pen&)>& art, float artScale = 1.0f);
    // Copies a finished image in at once (the grounds: the biggest, which come first); none when every
    // atlas is full.
    engine::SpritePtr add(const engine::Texture& image, std::string name, engine::Vec2 pivot,
                          float pixelsPerUnit);

    // Packs the pictures painted since the last call and hands out the atlases.
    const std::vector<std::shared_ptr<engine::TextureAtlas>>& finish();

private:
    struct Cell {
        engine::TexturePtr texture;
        engine::Rect region;  // texture pixels from the top-left
    };
    // A free cell in the first atlas with room, opening one if need be; none when all are full.
    std::optional<Cell> allocate(int width, int height);
    struct Waiting {
        std::shared_ptr<engine::Sprite> sprite;
        std::unique_ptr<engine::Texture> pixels;
    };
    static std::shared_ptr<engine::Sprite> makeSprite(const Cell& cell, std::string name, engine::Vec2 pivot,
                                                      float pixelsPerUnit);
    static void copy(const engine::Texture& image, const Cell& cell);

    std::vector<std::shared_ptr<engine::TextureAtlas>> atlases_;
    std::vector<Waiting> waiting_;
};

}  // namespace scene
