#include <gtest/gtest.h>

#include "engine/render/Texture.h"

using engine::Texture;
using Area = engine::Texture::PixelRect;

TEST(Texture, TheDirtyRectangleGrowsWithEveryChangeUntilAnUpload) {
    Texture t(64, 32);
    t.uploaded();
    EXPECT_TRUE(t.dirtyRect().empty());
    EXPECT_EQ(t.dirtyBase(), t.version());

    const uint64_t base = t.version();
    t.setPixel(10, 5, 1, 2, 3, 4);
    EXPECT_EQ(t.dirtyRect(), (Area{10, 5, 1, 1}));
    t.editPixels({20, 8, 4, 2});
    EXPECT_EQ(t.dirtyRect(), (Area{10, 5, 14, 5}));
    t.editPixels({60, -3, 10, 5});  // clipped to the texture
    EXPECT_EQ(t.dirtyRect(), (Area{10, 0, 54, 10}));
    t.setPixel(64, 0, 1, 1, 1, 1);  // outside: no change at all
    EXPECT_EQ(t.dirtyRect(), (Area{10, 0, 54, 10}));
    EXPECT_EQ(t.dirtyBase(), base);
    EXPECT_GT(t.version(), base);

    t.uploaded();
    EXPECT_TRUE(t.dirtyRect().empty());
    t.editPixels();
    EXPECT_EQ(t.dirtyRect(), (Area{0, 0, 64, 32}));
}

// The buffer a released texture gets back is cleared, unlike the device's copy: all of it is new.
TEST(Texture, PixelsBroughtBackAfterAReleaseAreDirtyEverywhere) {
    Texture t(8, 8);
    t.setReleasedOnUpload(true);
    t.uploaded();
    ASSERT_FALSE(t.hasPixels());
    t.setPixel(1, 1, 255, 255, 255, 255);
    EXPECT_EQ(t.dirtyRect(), (Area{0, 0, 8, 8}));
    EXPECT_EQ(t.pixels().size(), 8u * 8u * 4u);
}
