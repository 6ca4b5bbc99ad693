/*
 * Checks how an atlas hands out padded cells in one shared texture and keeps sprites pointing at
 * them. Cells are requested directly with allocate(), or through add() and paint(), which also
 * fill in pixels. A Painter opened on the atlas texture then reads the result back at the sprite's
 * region. The later tests follow the upload bookkeeping and what clear() frees or keeps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/TextureAtlas.h"

using namespace engine;

namespace {

// Widens both rectangles' reach by `gap`, with strict comparisons, so cells exactly `gap` apart
// pass: x 2 with width 60 and a neighbour at x 66 give 66 < 66 for a gap of 4.
bool overlap(Rect a, Rect b, float gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

}  // namespace

TEST(TextureAtlas, PacksCellsInsideTheTextureWithoutOverlapUntilFull) {
    TextureAtlas atlas(256, 256, "atlas", 2);
    std::vector<Rect> cells;
    // One round covers 20046 pixels, so four rounds ask for 80184 of the 65536 available and some
    // requests have to be refused.
    int sizes[][2] = {{60, 40}, {30, 30}, {100, 20}, {64, 64}, {20, 70}, {90, 35}, {10, 10}, {120, 50}};
    for (int round = 0; round < 4; ++round)
        for (auto& s : sizes)
            if (auto cell = atlas.allocate(s[0], s[1])) cells.push_back(*cell);
    // Guards the loops below, which would pass on an empty list.
    EXPECT_GT(cells.size(), 12u);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Rect& c = cells[i];
        EXPECT_GE(c.x, 2.0f);
        EXPECT_GE(c.y, 2.0f);
        EXPECT_LE(c.x + c.w, 254.0f);
        EXPECT_LE(c.y + c.h, 254.0f);
        // Each cell has 2 pixels of padding of its own, hence 4 between neighbours.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(c, cells[j], 4.0f)) << i << " and " << j;
    }
    EXPECT_FALSE(atlas.allocate(300, 10).has_value());
    EXPECT_FALSE(atlas.allocate(0, 10).has_value());
}

TEST(TextureAtlas, SpritesShowWhatWasAddedOrPainted) {
    TextureAtlas atlas(128, 64, "atlas");
    Texture image(3, 2);
    image.setPixel(2, 1, 10, 20, 30, 255);
    SpritePtr copied = atlas.add(image, "dot", {0.5f, 0.0f}, 50);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->texture, atlas.texture());
    EXPECT_EQ(copied->pivot, (Vec2{0.5f, 0.0f}));
    EXPECT_EQ(copied->worldSize(), (Vec2{3 / 50.0f, 2 / 50.0f}));
    Painter view(*atlas.texture());
    const int cx = static_cast<int>(copied->region.x), cy = static_cast<int>(copied->region.y);
    // The pixel set at (2, 1) of the image must turn up at that offset from the region's corner.
    EXPECT_EQ(view.pixel(cx + 2, cy + 1), Color::rgba8(10, 20, 30));
    EXPECT_EQ(view.pixel(cx, cy).a, 0.0f);

    SpritePtr painted = atlas.paint(20, 20, "disc", [](Painter& p) {
        EXPECT_EQ(p.width(), 20);
        p.fill(Shape::rect({-50, -50, 200, 200}), Color::white());  // clipped to its own cell
    });
    ASSERT_TRUE(painted);
    EXPECT_EQ(atlas.find("disc"), painted);
    EXPECT_EQ(atlas.find("none"), nullptr);
    Painter whole(*atlas.texture());
    const Rect& r = painted->region;
    EXPECT_EQ(whole.pixel(static_cast<int>(r.x), static_cast<int>(r.y)).a, 1.0f);
    // One column left of the cell, and below one column past its right edge: the oversized fill
    // must have reached neither.
    EXPECT_EQ(whole.pixel(static_cast<int>(r.x) - 1, static_cast<int>(r.y)).a, 0.0f);
    EXPECT_EQ(whole.pixel(static_cast<int>(r.x + r.w), static_cast<int>(r.y + r.h - 1)).a, 0.0f);
    EXPECT_EQ(atlas.paint(200, 10, "too wide", [](Painter&) {}), nullptr);
}

TEST(TextureAtlas, AddingDirtiesOnlyTheNewCellAndClearingStartsOver) {
    TextureAtlas atlas(64, 64, "atlas", 2);
    Texture image(5, 3);
    image.setPixel(0, 0, 255, 255, 255, 255);
    SpritePtr first = atlas.add(image, "first");
    // Empties the dirty rectangle, so that what is read below comes from the second add alone.
    atlas.texture()->uploaded();
    SpritePtr second = atlas.add(image, "second");
    ASSERT_TRUE(first && second);
    const Rect& r = second->region;
    EXPECT_EQ(atlas.texture()->dirtyRect(),
              (Texture::PixelRect{static_cast<int>(r.x), static_cast<int>(r.y), 5, 3}));

    atlas.clear();
    EXPECT_TRUE(atlas.sprites().empty());
    EXPECT_EQ(Painter(*atlas.texture()).pixel(static_cast<int>(r.x), static_cast<int>(r.y)).a, 0.0f);
    // Same sizes in the same order as the two adds, so the x positions repeat.
    EXPECT_EQ(atlas.allocate(5, 3)->x, first->region.x);  // the space is free again
    EXPECT_EQ(atlas.allocate(5, 3)->x, second->region.x);
}

TEST(TextureAtlas, TheSolidPatchIsOpaqueWhiteAtItsTexelAndSurvivesClearing) {
    TextureAtlas atlas(32, 16, "atlas", 1);
    ASSERT_TRUE(atlas.addSolidPatch());
    for (int round = 0; round < 2; ++round) {
        const std::optional<Vec2> uv = atlas.texture()->solidTexel();
        ASSERT_TRUE(uv) << round;
        const int x = static_cast<int>(uv->x * 32.0f), y = static_cast<int>(uv->y * 16.0f);
        Painter look(*atlas.texture());
        // The texel coordinate is a corner shared by four pixels. All of them must be white, or
        // filtering there would mix in something else. A channel is at most 1, so a sum of 4 means
        // all four are full.
        for (int dx : {-1, 0})
            for (int dy : {-1, 0}) {
                const Color c = look.pixel(x + dx, y + dy);
                EXPECT_EQ(c.r + c.g + c.b + c.a, 4.0f) << round << " " << dx << "," << dy;
            }
        // 30x14 is the whole texture less 1 pixel of padding per side, so it fits only if the
        // patch takes no room.
        EXPECT_FALSE(atlas.allocate(30, 14)) << "the patch keeps its room";
        atlas.clear();
    }
    TextureAtlas tiny(4, 4, "tiny", 1);
    EXPECT_FALSE(tiny.addSolidPatch());
    EXPECT_FALSE(tiny.texture()->solidTexel());
}
