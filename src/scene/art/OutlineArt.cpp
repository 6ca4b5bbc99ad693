/*
 * Builds a white, grown copy of a figure's pictures and returns a second armature that shows them.
 * It gathers the readable sprites, packs one cell for each in rows on a single sheet, fills the
 * cells with the source's coverage spread by a disc, and last swaps the new sprites in part by
 * part. Sprites are matched by pointer throughout, so parts that share a picture also share its
 * cell.
 */
#include "scene/art/OutlineArt.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/render/Texture.h"

namespace scene {

namespace {

using engine::Sprite;
using engine::SpritePtr;

// One picture's place on the sheet: shelves left to right, a new shelf when a row is full.
struct Slot {
    // Shared ownership keeps the raw pointers used as map keys below valid while the sheet is
    // made.
    SpritePtr source;
    int x = 0, y = 0, w = 0, h = 0;
};

uint8_t alphaAt(const engine::Texture& t, int x, int y) {
    return t
        .pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4 + 3];
}

// The most coverage of `source`'s region within `grow` pixels (a disc) of (x, y) in the grown cell.
uint8_t spread(const Sprite& source, int x, int y, int grow) {
    const engine::Texture& t = *source.texture;
    const int left = static_cast<int>(source.region.x), top = static_cast<int>(source.region.y);
    const int w = static_cast<int>(source.region.w), h = static_cast<int>(source.region.h);
    uint8_t most = 0;
    for (int dy = -grow; dy <= grow; ++dy) {
        // The cell has a margin of `grow` on each side, so cell x stands for picture x - grow.
        // With grow 2, cell (2, 0) reaches picture pixel (0, 0) at dy = 2, but cell (0, 0) would
        // need dx = dy = 2, and 8 > 4 leaves that corner clear.
        const int sy = y - grow + dy;
        if (sy < 0 || sy >= h) continue;
        for (int dx = -grow; dx <= grow; ++dx) {
            const int sx = x - grow + dx;
            // Staying inside the region keeps neighbours on a shared texture out of the shape.
            if (sx < 0 || sx >= w || dx * dx + dy * dy > grow * grow) continue;
            most = std::max(most, alphaAt(t, left + sx, top + sy));
            if (most == 255) return most;
        }
    }
    return most;
}

bool readable(const SpritePtr& sprite) {
    return sprite && sprite->texture && sprite->texture->hasPixels() && sprite->region.w > 0 &&
           sprite->region.h > 0;
}

}  // namespace

std::shared_ptr<engine::ArmatureData> OutlineArt::silhouette(const engine::ArmatureData& figure,
                                                             int growPixels, std::string_view skip) {
    const int grow = std::max(growPixels, 0);
    std::vector<Slot> slots;
    std::map<const Sprite*, size_t> slotOf;
    auto note = [&](const SpritePtr& sprite) {
        if (!readable(sprite) || slotOf.count(sprite.get())) return;
        slotOf[sprite.get()] = slots.size();
        slots.push_back({sprite, 0, 0, static_cast<int>(sprite->region.w) + 2 * grow,
                         static_cast<int>(sprite->region.h) + 2 * grow});
    };
    for (size_t i = 0; i < figure.partCount(); ++i) {
        const engine::ArmaturePart& part = figure.part(i);
        if (part.name == skip) continue;
        note(part.sprite);
        for (const SpritePtr& frame : part.frames)
            note(frame);
    }
    int x = 0, y = 0, shelf = 0;
    for (Slot& slot : slots) {
        // A row is as tall as its tallest cell. With grow 3, pictures of 500x100, 400x200 and
        // 200x50 take widths 506, 406 and 206; the third would end at 1118, past 1024, so it
        // starts a row at y = 206.
        if (x + slot.w > kSheetWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        slot.x = x;
        slot.y = y;
        x += slot.w;
        shelf = std::max(shelf, slot.h);
    }
    // With no readable picture the sheet is still one pixel tall.
    auto sheet = std::make_shared<engine::Texture>(kSheetWidth, std::max(y + shelf, 1), "outline");
    std::vector<uint8_t>& px = sheet->editPixels();
    std::map<const Sprite*, SpritePtr> grown;
    for (const Slot& slot : slots) {
        for (int sy = 0; sy < slot.h; ++sy)
            for (int sx = 0; sx < slot.w; ++sx) {
                const size_t at =
                    (static_cast<size_t>(slot.y + sy) * kSheetWidth + static_cast<size_t>(slot.x + sx)) * 4;
                px[at] = px[at + 1] = px[at + 2] = 255;
                px[at + 3] = spread(*slot.source, sx, sy, grow);
            }
        auto sprite = std::make_shared<Sprite>(*slot.source);
        sprite->texture = sheet;
        sprite->region = {static_cast<float>(slot.x), static_cast<float>(slot.y), static_cast<float>(slot.w),
                          static_cast<float>(slot.h)};
        // The grown cell keeps the picture's pivot on the same spot of the picture.
        const engine::Vec2 size{slot.source->region.w, slot.source->region.h};
        // A 10 pixel wide picture with pivot 0.3 and grow 2 gets (3 + 2) / 14, about 0.357: the
        // same spot, 5 pixels into the cell.
        sprite->pivot = {
            (slot.source->pivot.x * size.x + static_cast<float>(grow)) / static_cast<float>(slot.w),
            (slot.source->pivot.y * size.y + static_cast<float>(grow)) / static_cast<float>(slot.h)};
        sprite->name = slot.source->name + ".outline";
        grown[slot.source.get()] = sprite;
    }
    auto grownOf = [&](const SpritePtr& sprite) -> SpritePtr {
        const auto found = sprite ? grown.find(sprite.get()) : grown.end();
        return found == grown.end() ? nullptr : found->second;
    };
    return std::make_shared<engine::ArmatureData>(figure.reskinned([&](engine::ArmaturePart& part) {
        if (part.name == skip) {
            part.sprite = nullptr;
            part.frames.clear();
            return;
        }
        // The part's own pivot is a fraction too and needs the ungrown size, so it is converted
        // before the sprite is replaced.
        if (part.pivot && part.sprite && part.sprite->region.w > 0 && part.sprite->region.h > 0) {
            const engine::Vec2 size{part.sprite->region.w, part.sprite->region.h};
            const float g = static_cast<float>(grow);
            part.pivot = engine::Vec2{(part.pivot->x * size.x + g) / (size.x + 2.0f * g),
                                      (part.pivot->y * size.y + g) / (size.y + 2.0f * g)};
        }
        // A sprite that could not be read becomes null; a null frame keeps its place, so the frame
        // numbers still match the figure's.
        part.sprite = grownOf(part.sprite);
        for (SpritePtr& frame : part.frames)
            frame = grownOf(frame);
    }));
}

}  // namespace scene
