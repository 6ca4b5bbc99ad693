#include <gtest/gtest.h>

#include "FakeFontRasterizer.h"
#include "engine/ui/TextCache.h"

using engine::TextCache;

TEST(TextCache, SameRunAndSizeRasterizesOnceAndSharesTheTexture) {
    FakeFontRasterizer fonts;
    TextCache cache;
    auto first = cache.get(fonts, "123", 32);
    auto again = cache.get(fonts, "123", 32);
    auto bigger = cache.get(fonts, "123", 48);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, bigger);
    EXPECT_EQ(fonts.calls, (std::vector<std::string>{"123", "123"}));
    EXPECT_EQ(first->width(), 3 * FakeFontRasterizer::kGlyphWidth);
    EXPECT_EQ(cache.get(fonts, "", 32), nullptr);
    EXPECT_EQ(fonts.calls.size(), 2u);
}

TEST(TextCache, DropsTheLeastRecentlyUsedBeyondItsCapacity) {
    FakeFontRasterizer fonts;
    TextCache cache(2);
    auto a = cache.get(fonts, "a", 20);
    cache.get(fonts, "b", 20);
    cache.get(fonts, "a", 20);  // now "b" is the oldest
    cache.get(fonts, "c", 20);
    EXPECT_EQ(cache.size(), 2u);
    fonts.calls.clear();
    EXPECT_EQ(cache.get(fonts, "a", 20), a);
    cache.get(fonts, "b", 20);
    EXPECT_EQ(fonts.calls, (std::vector<std::string>{"b"}));
    // A texture still held outlives its eviction.
    cache.setCapacity(0);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(a->name(), "a");
}

TEST(TextCache, AnotherRasterizerStartsAfresh) {
    FakeFontRasterizer first, second;
    TextCache cache;
    cache.get(first, "x", 20);
    cache.get(second, "x", 20);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(second.calls.size(), 1u);
}
