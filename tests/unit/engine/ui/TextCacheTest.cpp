#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FakeFontRasterizer.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontRasterizer.h"
#include "engine/ui/TextCache.h"

using engine::SpritePtr;
using engine::TextCache;
using engine::Texture;

namespace {

// Runs of 10 pixels per byte by `pixelSize` pixels, each filled with one opaque grey that no other
// rasterization had, so a test can tell which run a pixel came from.
class SolidRuns final : public engine::FontRasterizer {
public:
    static constexpr int kByteWidth = 10;

    engine::TexturePtr rasterize(std::string_view utf8, int pixelSize) override {
        if (utf8.empty()) return nullptr;
        auto run = std::make_shared<Texture>(static_cast<int>(utf8.size()) * kByteWidth, pixelSize);
        lastShade = static_cast<uint8_t>(++count);
        shades[std::string(utf8)] = lastShade;
        const uint8_t texel[4] = {lastShade, lastShade, lastShade, 255};
        std::vector<uint8_t>& px = run->editPixels();
        for (size_t i = 0; i < px.size(); i += 4)
            std::copy_n(texel, 4, px.begin() + static_cast<std::ptrdiff_t>(i));
        return run;
    }
    int lineHeight(int pixelSize) override { return pixelSize; }

    int count = 0;
    uint8_t lastShade = 0;
    std::map<std::string, uint8_t> shades;  // of each text's latest rasterization
};

// RGBA of a pixel of the sprite's texture, at (dx, dy) from its region's top-left.
std::vector<int> pixelOf(const SpritePtr& sprite, int dx, int dy) {
    const Texture& t = *sprite->texture;
    size_t i =
        (static_cast<size_t>(sprite->region.y + static_cast<float>(dy)) * static_cast<size_t>(t.width()) +
         static_cast<size_t>(sprite->region.x + static_cast<float>(dx))) *
        4;
    return {t.pixels()[i], t.pixels()[i + 1], t.pixels()[i + 2], t.pixels()[i + 3]};
}

// True when every pixel of the sprite's region is opaque `shade`.
bool showsShade(const SpritePtr& sprite, uint8_t shade) {
    const Texture& t = *sprite->texture;
    const size_t left = static_cast<size_t>(sprite->region.x), top = static_cast<size_t>(sprite->region.y);
    const size_t width = static_cast<size_t>(sprite->region.w),
                 height = static_cast<size_t>(sprite->region.h);
    for (size_t y = top; y < top + height; ++y) {
        const uint8_t* p = t.pixels().data() + (y * static_cast<size_t>(t.width()) + left) * 4;
        for (size_t x = 0; x < width * 4; x += 4)
            if (p[x] != shade || p[x + 1] != shade || p[x + 2] != shade || p[x + 3] != 255) return false;
    }
    return true;
}

std::string runOf(size_t bytes, char fill) {
    return std::string(bytes, fill);
}

}  // namespace

TEST(TextCache, SameRunAndSizeRasterizesOnceAndSharesTheSprite) {
    FakeFontRasterizer fonts;
    TextCache cache;
    auto first = cache.get(fonts, "123", 32);
    auto again = cache.get(fonts, "123", 32);
    auto bigger = cache.get(fonts, "123", 48);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, bigger);
    EXPECT_EQ(fonts.calls, (std::vector<std::string>{"123", "123"}));
    EXPECT_EQ(first->region.w, 3.0f * FakeFontRasterizer::kGlyphWidth);
    EXPECT_EQ(first->region.h, 32.0f);
    EXPECT_EQ(first->name, "123");
    EXPECT_EQ(cache.get(fonts, "", 32), nullptr);
    EXPECT_EQ(fonts.calls.size(), 2u);
}

TEST(TextCache, DifferentRunsShareOnePageAndLandInTheirRegions) {
    SolidRuns fonts;
    TextCache cache;
    SpritePtr a = cache.get(fonts, "abc", 20);
    uint8_t shadeA = fonts.lastShade;
    SpritePtr b = cache.get(fonts, "de", 30);
    uint8_t shadeB = fonts.lastShade;
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(a->texture->width(), TextCache::kPageSize);
    EXPECT_EQ(a->texture->height(), TextCache::kPageSize);
    EXPECT_EQ(cache.pageCount(), 1u);
    EXPECT_EQ(b->region.w, 20.0f);
    EXPECT_EQ(b->region.h, 30.0f);
    EXPECT_TRUE(showsShade(a, shadeA));
    EXPECT_TRUE(showsShade(b, shadeB));
    // The padding around a cell stays transparent, so filtering never bleeds a neighbour in.
    EXPECT_GE(a->region.x, static_cast<float>(TextCache::kPagePadding));
    EXPECT_EQ(pixelOf(a, -1, 0)[3], 0);
    EXPECT_EQ(pixelOf(a, static_cast<int>(a->region.w), 0)[3], 0);
    EXPECT_EQ(pixelOf(a, 0, static_cast<int>(a->region.h))[3], 0);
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
    // A sprite still held outlives its eviction.
    cache.setCapacity(0);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(a->name, "a");
}

TEST(TextCache, AnotherRasterizerStartsAfresh) {
    FakeFontRasterizer first, second;
    TextCache cache;
    cache.get(first, "x", 20);
    cache.get(second, "x", 20);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(second.calls.size(), 1u);
}

// Runs of 500x500 pixels: four fill a page. Whether the cache still lists a held run (large capacity)
// or has evicted it (capacity 1), its cell is never painted over; what the cache hands out always
// shows the run's own pixels; pages that nobody holds are filled anew instead of adding pages.
TEST(TextCache, ReusesOnlyPagesWhoseCellsNobodyHolds) {
    std::vector<std::string> texts, later;
    for (char c = 'a'; c < 'a' + 20; ++c) {
        texts.push_back(runOf(50, c));
        later.push_back(runOf(50, static_cast<char>(c - 'a' + 'A')));
    }
    for (size_t capacity : {size_t{1}, size_t{512}}) {
        SolidRuns fonts;
        TextCache cache(capacity);
        const std::string heldText = runOf(50, '#');
        SpritePtr held = cache.get(fonts, heldText, 500);
        const engine::Texture* firstPage = held->texture.get();
        for (int round = 0; round < 2; ++round)
            for (const std::string& t : texts) {
                SpritePtr s = cache.get(fonts, t, 500);
                EXPECT_TRUE(showsShade(s, fonts.shades[t])) << capacity << " " << t[0];
            }
        EXPECT_TRUE(showsShade(held, fonts.shades[heldText])) << capacity;
        EXPECT_EQ(cache.pageCount(), 2u) << capacity;

        SpritePtr pinned = cache.get(fonts, texts.back(), 500);  // on the second page
        ASSERT_NE(pinned->texture.get(), firstPage);
        const uint8_t pinnedShade = fonts.shades[pinned->name];
        held.reset();
        bool reusedFirstPage = false;
        for (const std::string& t : later)
            reusedFirstPage |= cache.get(fonts, t, 500)->texture.get() == firstPage;
        EXPECT_TRUE(reusedFirstPage) << capacity;
        EXPECT_TRUE(showsShade(pinned, pinnedShade)) << capacity;
        EXPECT_EQ(cache.pageCount(), 2u) << capacity;
    }
}

TEST(TextCache, ARunBiggerThanAPageKeepsItsOwnTexture) {
    constexpr int kRoom = TextCache::kPageSize - 2 * TextCache::kPagePadding;
    struct Case {
        size_t bytes;
        int pixelSize;
        bool ownTexture;
    };
    const Case cases[] = {
        {kRoom / SolidRuns::kByteWidth, kRoom - 16, false},  // the page's white patch takes a shelf
        {kRoom / SolidRuns::kByteWidth, kRoom, true},
        {kRoom / SolidRuns::kByteWidth + 1, 20, true},
        {3, kRoom + 1, true},
    };
    for (const Case& c : cases) {
        SolidRuns fonts;
        TextCache cache;
        SpritePtr run = cache.get(fonts, runOf(c.bytes, 'x'), c.pixelSize);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->texture->width() != TextCache::kPageSize, c.ownTexture)
            << c.bytes << "x" << c.pixelSize;
        EXPECT_EQ(cache.pageCount(), c.ownTexture ? 0u : 1u);
        EXPECT_EQ(run->region.w, static_cast<float>(c.bytes * SolidRuns::kByteWidth));
        EXPECT_EQ(run->region.h, static_cast<float>(c.pixelSize));
        EXPECT_TRUE(showsShade(run, fonts.lastShade));
        EXPECT_EQ(cache.get(fonts, runOf(c.bytes, 'x'), c.pixelSize), run);
    }
}

// A device that holds the page needs only the new cell.
TEST(TextCache, AddingARunDirtiesOnlyItsCell) {
    SolidRuns fonts;
    TextCache cache;
    SpritePtr first = cache.get(fonts, "first", 40);
    first->texture->uploaded();
    SpritePtr second = cache.get(fonts, "second", 40);
    const engine::Rect& r = second->region;
    EXPECT_EQ(first->texture->dirtyRect(),
              (Texture::PixelRect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                                  static_cast<int>(r.h)}));
}

// Long-lived labels on every page must not make the cache open page after page while other texts
// come and go: the held cells are packed together, and their sprites follow their pixels.
TEST(TextCache, PacksHeldCellsTogetherInsteadOfOpeningPagesForEver) {
    SolidRuns fonts;
    TextCache cache;
    std::vector<SpritePtr> held;
    for (char c = 'a'; c < 'a' + 8; ++c) {  // two full pages of 500x500 runs
        SpritePtr s = cache.get(fonts, runOf(50, c), 500);
        if (c == 'a' || c == 'h') held.push_back(s);
    }
    ASSERT_EQ(cache.pageCount(), 2u);
    ASSERT_NE(held[0]->texture, held[1]->texture);
    for (int i = 0; i < 40; ++i) {
        SpritePtr passing =
            cache.get(fonts, runOf(50, static_cast<char>('A' + i % 26)) + std::to_string(i), 500);
        EXPECT_TRUE(showsShade(passing, fonts.lastShade)) << i;
        EXPECT_LE(cache.pageCount(), TextCache::kPackedPages) << i;
    }
    EXPECT_EQ(held[0]->texture, held[1]->texture) << "packed onto one page";
    EXPECT_TRUE(showsShade(held[0], fonts.shades[runOf(50, 'a')]));
    EXPECT_TRUE(showsShade(held[1], fonts.shades[runOf(50, 'h')]));
    fonts.count = 1000;  // a cached run that moved is not rasterized again
    EXPECT_EQ(cache.get(fonts, runOf(50, 'a'), 500), held[0]);
    EXPECT_EQ(fonts.count, 1000);
}

// A label laid out early in a frame keeps its quad's page even when a later label makes the cache pack
// that page away before the device draws the frame.
TEST(TextCache, APagePackedAwayMidFrameLivesUntilTheFrameIsCleared) {
    SolidRuns fonts;
    TextCache cache;
    engine::DrawList frame;
    std::vector<SpritePtr> held;
    for (char c = 'a'; c < 'a' + 8; ++c) {
        SpritePtr s = cache.get(fonts, runOf(50, c), 500);
        if (c == 'a' || c == 'h') held.push_back(s);
    }
    engine::Quad quad;
    quad.texture = held[0]->texture.get();
    frame.add(quad);
    std::weak_ptr<Texture> oldPage = held[0]->texture;
    for (int i = 0; i < 40 && held[0]->texture.get() == quad.texture; ++i)
        cache.get(fonts, runOf(50, static_cast<char>('A' + i % 26)) + std::to_string(i), 500);
    ASSERT_NE(held[0]->texture.get(), quad.texture) << "the held cell moved to another page";
    ASSERT_FALSE(oldPage.expired()) << "the frame still draws from the old page";
    EXPECT_EQ(frame.quads()[0].texture->width(), TextCache::kPageSize);
    frame.clear();
    EXPECT_TRUE(oldPage.expired());
}

TEST(TextCache, ReleasingForLowMemoryKeepsOnlyThePagesWidgetsStillDrawFrom) {
    SolidRuns fonts;
    TextCache cache;
    SpritePtr held = cache.get(fonts, "held", 20);
    const uint8_t heldShade = fonts.shades["held"];
    cache.get(fonts, "dropped", 20);

    cache.releaseUnheld();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.pageCount(), 1u);  // the label still shows "held" from it
    EXPECT_TRUE(showsShade(held, heldShade));

    held.reset();
    cache.releaseUnheld();
    EXPECT_EQ(cache.pageCount(), 0u);
    const int before = fonts.count;
    EXPECT_TRUE(cache.get(fonts, "held", 20));  // made again on demand
    EXPECT_EQ(fonts.count, before + 1);
}
