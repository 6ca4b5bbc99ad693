/*
 * Renders two characters at size 32 and judges the texture by counting its pixels, then checks
 * what a font path that does not exist yields. The rendering test needs the default font on the
 * machine and is skipped without it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TtfFontRasterizer.h"

using platform::TtfFontRasterizer;

TEST(TtfFontRasterizer, RendersChineseAsWhiteGlyphsOnClear) {
    if (!std::filesystem::exists(TtfFontRasterizer::kDefaultFont)) GTEST_SKIP() << "no font file";
    TtfFontRasterizer fonts;
    ASSERT_TRUE(fonts.isUsable());
    engine::TexturePtr texture = fonts.rasterize("武侠", 32);
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(texture->width(), 32);
    EXPECT_GE(texture->height(), 32);
    // Pixels are four bytes with alpha last. Half-covered glyph edges land in neither count, since
    // inked wants all four bytes at 255.
    int inked = 0, clear = 0;
    const std::vector<uint8_t>& px = texture->pixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] == 0) ++clear;
        if (px[i + 3] == 255 && px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255) ++inked;
    }
    EXPECT_GT(inked, 50);
    EXPECT_GT(clear, 50);
    EXPECT_GE(fonts.lineHeight(32), 32);
    EXPECT_GT(fonts.rasterize("武侠武侠", 32)->width(), texture->width());
    EXPECT_EQ(fonts.rasterize("", 32), nullptr);
}

TEST(TtfFontRasterizer, AMissingFontGivesNoTextures) {
    TtfFontRasterizer fonts("/nonexistent/font.ttf");
    EXPECT_FALSE(fonts.isUsable());
    EXPECT_EQ(fonts.rasterize("武侠", 32), nullptr);
    // With no font to measure, the line height is simply the size asked for.
    EXPECT_EQ(fonts.lineHeight(32), 32);
}
