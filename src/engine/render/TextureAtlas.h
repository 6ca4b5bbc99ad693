#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class Painter;

// Packs many images into one texture, so that a frame of sprites from a few atlases switches textures
// only a few times. Cells are placed on shelves, each with a transparent border of `padding` pixels so
// that filtering never bleeds a neighbour in.
class TextureAtlas {
public:
    TextureAtlas(int width, int height, std::string name = {}, int padding = 2);

    const TexturePtr& texture() const { return texture_; }

    // A free cell of `width` x `height` pixels (from the texture's top-left); none when it is full.
    std::optional<Rect> allocate(int width, int height);
    // Copies the `from` pixels of `source` into a new cell and returns the cell; none when it does not
    // fit. Only the cell is sent to the device again.
    std::optional<Rect> copyIn(const Texture& source, Rect from);
    // Copies `image` into a new cell; none when it does not fit.
    SpritePtr add(const Texture& image, std::string name, Vec2 pivot = {0.5f, 0.5f},
                  float pixelsPerUnit = 100.0f);
    // Paints a new cell in place; the painter's origin is the cell's top-left.
    SpritePtr paint(int width, int height, std::string name, const std::function<void(Painter&)>& art,
                    Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    // Reserves a small opaque white cell and names it the texture's solid texel, so that flat fills
    // batch with this atlas's sprites. False when the atlas is full. Kept through clear().
    bool addSolidPatch();

    const std::vector<SpritePtr>& sprites() const { return sprites_; }
    SpritePtr find(std::string_view name) const;

    // Forgets every cell and makes the texture transparent again, for atlases that are filled anew.
    // Sprites handed out before show whatever comes next in their place: only when nobody draws them.
    void clear();

private:
    struct Shelf {
        int top;
        int height;
        int used;  // pixels taken from the left
    };

    SpritePtr keep(Rect region, std::string name, Vec2 pivot, float pixelsPerUnit);

    TexturePtr texture_;
    int padding_;
    int nextShelfTop_ = 0;
    bool solidPatch_ = false;
    std::vector<Shelf> shelves_;
    std::vector<SpritePtr> sprites_;
};

}  // namespace engine
