/*
 * Checks the pictures that ArtLibrary paints and packs into atlases, by reading sprite regions and
 * texture pixels directly. Small helpers turn a sprite into numbers (share of visible pixels,
 * strongest edge alpha, a digest), and the tests compare these with limits or with other sprites.
 * The fixture's tests share one library that is built whole, once for the suite, and is only read.
 * The last test builds a second library that starts with the first screen alone, completes it with
 * paintRest() and finish(), and uses the shared one as its reference.
 */
#include "scene/ArtLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/SkillIndex.h"

using engine::Rect;
using engine::SpritePtr;
using engine::Texture;
using scene::ArtLibrary;

namespace {

// The expected shape of one list of sprites. `sprites` refers to the library's own vector, so a
// Group is valid only while the fixture's library lives.
struct Group {
    const char* name;
    const std::vector<SpritePtr>& sprites;
    size_t count;
    int side;  // pixels, square
};

// Alpha from 0 to 1 of one pixel, with x and y counted from the sprite's own corner. The pixels
// are rows of four bytes with alpha last: for a region at (10, 20) in a texture 100 wide, pixel
// (1, 2) is (22 * 100 + 11) * 4 + 3 = byte 8847. There is no bounds check, so x and y must lie
// inside the region, and the sprite must already have a texture.
float alphaAt(const engine::Sprite& s, int x, int y) {
    const Texture& t = *s.texture;
    int px = static_cast<int>(s.region.x) + x, py = static_cast<int>(s.region.y) + y;
    return static_cast<float>(t.pixels()[(static_cast<size_t>(py) * static_cast<size_t>(t.width()) +
                                          static_cast<size_t>(px)) *
                                             4 +
                                         3]) /
           255.0f;
}

// Share of the sprite's pixels that show something.
float coverage(const engine::Sprite& s) {
    int seen = 0, w = static_cast<int>(s.region.w), h = static_cast<int>(s.region.h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            seen += alphaAt(s, x, y) > 0.1f ? 1 : 0;
    // The region must have an area, since w * h is the divisor.
    return static_cast<float>(seen) / static_cast<float>(w * h);
}

// The most opaque pixel on the sprite's outermost ring: art that spilled over its canvas shows here.
float edgeAlpha(const engine::Sprite& s) {
    int w = static_cast<int>(s.region.w), h = static_cast<int>(s.region.h);
    float most = 0.0f;
    // Top and bottom rows here, left and right columns below; the corners are read twice, which
    // does not change a maximum.
    for (int x = 0; x < w; ++x)
        most = std::max({most, alphaAt(s, x, 0), alphaAt(s, x, h - 1)});
    for (int y = 0; y < h; ++y)
        most = std::max({most, alphaAt(s, 0, y), alphaAt(s, w - 1, y)});
    return most;
}

// A fingerprint of the sprite's pixels (FNV-1a).
uint64_t digest(const engine::Sprite& s) {
    uint64_t h = 1469598103934665603ull;
    const Texture& t = *s.texture;
    for (int y = 0; y < static_cast<int>(s.region.h); ++y) {
        // Index of the row's first pixel within the whole texture, not within the sprite. It is
        // multiplied by 4 below to get bytes, so neighbours in the same atlas stay out of the
        // digest.
        size_t row =
            (static_cast<size_t>(s.region.y) + static_cast<size_t>(y)) * static_cast<size_t>(t.width()) +
            static_cast<size_t>(s.region.x);
        // All four channels are mixed in, so two sprites that differ only in the colour of fully
        // clear pixels get different digests too.
        for (size_t i = row * 4; i < (row + static_cast<size_t>(s.region.w)) * 4; ++i)
            h = (h ^ t.pixels()[i]) * 1099511628211ull;
    }
    return h;
}

// True only if each byte of the region is 255, alpha included, so one slightly transparent pixel
// is enough to fail.
bool allWhite(const engine::Sprite& s) {
    const Texture& t = *s.texture;
    for (int y = 0; y < static_cast<int>(s.region.h); ++y)
        for (int x = 0; x < static_cast<int>(s.region.w); ++x) {
            size_t at =
                ((static_cast<size_t>(s.region.y) + static_cast<size_t>(y)) * static_cast<size_t>(t.width()) +
                 static_cast<size_t>(s.region.x) + static_cast<size_t>(x)) *
                4;
            for (size_t c = 0; c < 4; ++c)
                if (t.pixels()[at + c] != 255) return false;
        }
    return true;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a at x 0,
// width 128, and b at x 128, the test 128 < 128 is false.
bool overlaps(Rect a, Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ArtLibraryTest : public ::testing::Test {
protected:
    // One library serves all the fixture's tests, so none of them may change it, or the result
    // would depend on the order in which they run.
    static void SetUpTestSuite() { art = std::make_unique<ArtLibrary>(); }
    static void TearDownTestSuite() { art.reset(); }

    // The single pictures checked for content and placement. This list and groups() are shorter
    // than everySprite() below, which also takes in the biGuan, gk and chou pictures.
    static std::vector<SpritePtr> singles() {
        return {art->coverBackground, art->coverTitle, art->panelScroll,
                art->buttonRed,       art->buttonJade, art->buttonGold,
                art->soundOn,         art->soundOff,   art->coin,
                art->white,           art->seal};
    }
    static std::vector<SpritePtr> all() {
        std::vector<SpritePtr> out = singles();
        for (const auto* g :
             {&art->equipLarge, &art->equipSmall, &art->skillAtk, &art->skillBase, &art->danyao})
            out.insert(out.end(), g->begin(), g->end());
        return out;
    }
    // Each row gives the name for failure messages, the list, the number of sprites expected in it
    // and their side in pixels. The number of attack pictures comes from SkillIndex, so it follows
    // that constant.
    static std::vector<Group> groups() {
        return {{"equipLarge", art->equipLarge, 10, 256},
                {"equipSmall", art->equipSmall, 10, 96},
                {"skillAtk", art->skillAtk, size_t{SkillIndex::kAttackSkills}, 128},
                {"skillBase", art->skillBase, 10, 128},
                {"danyao", art->danyao, 8, 128}};
    }

    // Null outside the span between SetUpTestSuite() and TearDownTestSuite(); the helpers above
    // dereference it without a check.
    static std::unique_ptr<ArtLibrary> art;
};

std::unique_ptr<ArtLibrary> ArtLibraryTest::art;

}  // namespace

TEST_F(ArtLibraryTest, EveryMemberIsSetWithThePromisedCountAndSize) {
    for (const Group& g : groups()) {
        // A fatal check, as is the one for a null sprite below: the lines after them dereference
        // the pointers.
        ASSERT_EQ(g.sprites.size(), g.count) << g.name;
        for (const SpritePtr& s : g.sprites) {
            ASSERT_TRUE(s) << g.name;
            EXPECT_EQ(s->region.w, static_cast<float>(g.side)) << g.name;
            EXPECT_EQ(s->region.h, static_cast<float>(g.side)) << g.name;
        }
    }
    for (const SpritePtr& s : singles())
        ASSERT_TRUE(s);
    // The background is shown stretched over the 1920x1080 canvas, so it keeps its shape.
    EXPECT_NEAR(art->coverBackground->region.w / art->coverBackground->region.h, 16.0f / 9.0f, 0.01f);
    // Nine-slice margins leave a middle to stretch.
    EXPECT_GT(art->panelBorder, 0.0f);
    // The two margins together must be smaller than the shorter side. A border of 40 on a picture
    // 80 high fails, because 80 < 80 is false and no middle row is left.
    EXPECT_LT(art->panelBorder * 2.0f, std::min(art->panelScroll->region.w, art->panelScroll->region.h));
    EXPECT_GT(art->buttonBorder, 0.0f);
    for (const SpritePtr& b : {art->buttonRed, art->buttonJade, art->buttonGold})
        EXPECT_LT(art->buttonBorder * 2.0f, std::min(b->region.w, b->region.h));
}

TEST_F(ArtLibraryTest, SpritesLieInsideAtMostFourAtlasesWithoutOverlapping) {
    const auto& atlases = art->atlases();
    ASSERT_GE(atlases.size(), 1u);
    EXPECT_LE(atlases.size(), 4u);
    std::set<const Texture*> textures;
    for (const auto& a : atlases) {
        EXPECT_LE(a->texture()->width(), ArtLibrary::kAtlasSize);
        EXPECT_LE(a->texture()->height(), ArtLibrary::kAtlasSize);
        // Raw pointers are enough to recognise a texture, as the atlases keep it alive for the
        // length of the test.
        textures.insert(a->texture().get());
    }
    std::vector<SpritePtr> sprites = all();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const engine::Sprite& s = *sprites[i];
        ASSERT_TRUE(textures.count(s.texture.get())) << s.name;
        const Rect r = s.region;
        EXPECT_GE(r.x, 0.0f) << s.name;
        EXPECT_GE(r.y, 0.0f) << s.name;
        EXPECT_LE(r.x + r.w, static_cast<float>(s.texture->width())) << s.name;
        EXPECT_LE(r.y + r.h, static_cast<float>(s.texture->height())) << s.name;
        // Comparing only with earlier sprites visits each pair once and never sets a sprite
        // against itself. Equal positions in different textures are no clash, hence the skip.
        for (size_t k = 0; k < i; ++k) {
            if (sprites[k]->texture != s.texture) continue;
            EXPECT_FALSE(overlaps(sprites[k]->region, r)) << s.name << " and " << sprites[k]->name;
        }
    }
}

TEST_F(ArtLibraryTest, PicturesShowTheirArtWhole) {
    std::vector<SpritePtr> framed = all();
    // These two fill their canvas to the edge, so the edge check below would fail them; they get
    // checks of their own at the end.
    framed.erase(
        std::remove_if(framed.begin(), framed.end(),
                       [](const SpritePtr& s) { return s == art->coverBackground || s == art->white; }),
        framed.end());
    // More than a tenth of the pixels must be visible, and the outermost ring nearly clear: an
    // alpha byte of 25 passes (0.098), 26 does not (0.102).
    for (const SpritePtr& s : framed) {
        EXPECT_GT(coverage(*s), 0.1f) << s->name << " is all but empty";
        EXPECT_LT(edgeAlpha(*s), 0.1f) << s->name << " is cut off at its edge";
    }
    // Edge to edge, and opaque: no seam of the clear padding when stretched.
    EXPECT_EQ(coverage(*art->coverBackground), 1.0f);
    EXPECT_TRUE(allWhite(*art->white));
}

TEST_F(ArtLibraryTest, EveryItemOfAGroupHasAPictureOfItsOwn) {
    for (const Group& g : groups()) {
        // The set starts empty for each group, so a picture is compared only with the others of
        // its own group. insert() reports false in `second` when the digest is already there.
        std::set<uint64_t> seen;
        for (const SpritePtr& s : g.sprites)
            EXPECT_TRUE(seen.insert(digest(*s)).second) << g.name << ": " << s->name << " repeats another";
    }
    EXPECT_NE(digest(*art->soundOn), digest(*art->soundOff));
    EXPECT_NE(digest(*art->buttonRed), digest(*art->buttonJade));
    EXPECT_NE(digest(*art->buttonJade), digest(*art->buttonGold));
}

namespace {

// Every sprite of a library, in one order for any library.
std::vector<SpritePtr> everySprite(const ArtLibrary& a) {
    // The last test matches two libraries by index, so the order must depend on nothing but this
    // code. A picture added to the library must be added here to be compared.
    std::vector<SpritePtr> out{
        a.coverBackground,   a.coverTitle,  a.panelScroll, a.buttonRed, a.buttonJade, a.buttonGold,
        a.soundOn,           a.soundOff,    a.coin,        a.white,     a.seal,       a.biGuanHero,
        a.biGuanHalo,        a.biGuanPress, a.gkStar,      a.gkLock,    a.gkVideo,    a.chouManual,
        a.chouManualPremium, a.rewardHalo};
    for (const auto* g :
         {&a.equipLarge, &a.equipSmall, &a.skillAtk, &a.skillBase, &a.danyao, &a.biGuanDigits, &a.gkBoss})
        out.insert(out.end(), g->begin(), g->end());
    return out;
}

// Position of the sprite's atlas in the library, or the number of atlases if its texture is none
// of them. Two libraries never share textures, so this index is what can be compared between them.
size_t atlasOf(const ArtLibrary& a, const engine::Sprite& s) {
    for (size_t i = 0; i < a.atlases().size(); ++i)
        if (a.atlases()[i]->texture() == s.texture) return i;
    return a.atlases().size();
}

}  // namespace

// The first screen's pictures come first and the rest later, yet the atlases and every cell are those
// of a whole start, and the sprites handed out before the rest was packed are moved into them.
TEST_F(ArtLibraryTest, AFirstScreenFirstStartEndsInTheAtlasesOfAWholeStart) {
    ArtLibrary later(ArtLibrary::Start::FirstScreenFirst);
    // These pointers are taken before the rest is painted; the final loop compares them with the
    // pointers held afterwards, to show that the sprite objects were updated in place and not
    // replaced.
    const std::vector<SpritePtr> handedOut = everySprite(later);
    ASSERT_EQ(handedOut.size(), everySprite(*art).size());
    for (const SpritePtr& s : {later.coverBackground, later.coverTitle, later.panelScroll, later.buttonRed,
                               later.white, later.soundOn, later.seal})
        EXPECT_GT(coverage(*s), 0.0f) << s->name << " shows on the first screen";
    // The sprite objects exist already but have no texture, so the pixel helpers must not be
    // called on them yet.
    for (const SpritePtr& s :
         {later.equipLarge[0], later.skillBase[9], later.gkBoss.back(), later.rewardHalo})
        EXPECT_FALSE(s->texture) << s->name << " waits for the rest";
    EXPECT_EQ(later.gkBoss[0]->region.w, art->gkBoss[0]->region.w) << "its size is read by the stage select";
    EXPECT_EQ(later.gkBoss[0]->region.h, art->gkBoss[0]->region.h);
    EXPECT_FALSE(later.restStarted());
    ASSERT_EQ(later.atlases().size(), 1u) << "the first screen's pictures share one atlas";
    EXPECT_EQ(later.atlases()[0]->texture()->height(), ArtLibrary::kFirstScreenHeight)
        << "no taller than it needs";

    // paintRest() comes before finish(), and the atlases are compared only once finished() is
    // true.
    later.paintRest();
    later.finish();
    EXPECT_TRUE(later.finished());
    ASSERT_EQ(later.atlases().size(), art->atlases().size());
    for (size_t i = 0; i < art->atlases().size(); ++i) {
        const Texture& mine = *later.atlases()[i]->texture();
        const Texture& whole = *art->atlases()[i]->texture();
        EXPECT_EQ(mine.width(), whole.width());
        EXPECT_EQ(mine.height(), whole.height());
        // Compares the whole atlas, so the padding and the gaps between sprites must match too.
        // Wrapping it in EXPECT_TRUE keeps pixel values out of the failure message.
        EXPECT_TRUE(mine.pixels() == whole.pixels()) << "atlas " << i;
    }
    const std::vector<SpritePtr> packed = everySprite(later), reference = everySprite(*art);
    for (size_t i = 0; i < packed.size(); ++i) {
        EXPECT_EQ(packed[i], handedOut[i]) << packed[i]->name << ": the same sprite, moved";
        EXPECT_EQ(atlasOf(later, *packed[i]), atlasOf(*art, *reference[i])) << packed[i]->name;
        const Rect a = packed[i]->region, b = reference[i]->region;
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h) << packed[i]->name;
    }
}
