/*
 * Checks how TextLayout breaks parsed rich text into lines and places the coloured runs inside
 * them. Text goes through RichText::parse and then TextLayout::build, with a fake rasterizer
 * standing in for real fonts, so expected widths follow from counting characters. One test
 * compares line contents from a table, the other positions and sizes.
 */
#include <gtest/gtest.h>

#include "FakeFontRasterizer.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextLayout.h"

using engine::RichText;
using engine::TextCache;
using engine::TextLayout;

namespace {

// Each line as the texts of its segments joined by "|".
std::vector<std::string> lineTexts(const TextLayout& layout) {
    // An empty line gives an empty string rather than being dropped, so blank lines still count in
    // the comparison.
    std::vector<std::string> out;
    for (const TextLayout::Line& line : layout.lines()) {
        std::string s;
        for (const TextLayout::Segment& seg : line.segments)
            s += (s.empty() ? "" : "|") + seg.sprite->name;
        out.push_back(s);
    }
    return out;
}

struct Case {
    const char* name;
    std::string text;
    // 0 turns wrapping off instead of making a line of no width.
    float maxWidth;
    std::vector<std::string> lines;
};

}  // namespace

// "hello world" is 11 glyphs, 110 units, so at 80 it breaks and the space vanishes. In the
// punctuation case four characters would fit in 40, but "。" may not begin a line, so "湖" moves
// down with it.
TEST(TextLayout, BreaksAtNewlinesAndWrapsBetweenWordsOrCjkCharacters) {
    // Glyphs are 10 units wide.
    const Case cases[] = {
        {"fits whole", "hello world", 200, {"hello world"}},
        {"no wrapping at width 0", "hello world", 0, {"hello world"}},
        {"newlines", "a\n\nb", 200, {"a", "", "b"}},
        {"wraps at the space, which goes", "hello world", 80, {"hello", "world"}},
        {"leading spaces stay", "  ab cd", 40, {"  ab", "cd"}},
        {"long word stands alone", "abcdefghij xy", 50, {"abcdefghij", "xy"}},
        {"cjk between any two", "武侠江湖风云", 40, {"武侠江湖", "风云"}},
        {"closing punctuation stays", "武侠江湖。好", 40, {"武侠江", "湖。好"}},
        {"latin next to cjk", "ab武侠", 30, {"ab武", "侠"}},
        {"colour runs stay apart", "ab<color=#FF0000>cd</color> ef", 50, {"ab|cd", "ef"}},
        {"a word across colours is not split", "x ab<color=#FF0000>cd</color>", 30, {"x", "ab|cd"}},
    };
    for (const Case& c : cases) {
        // A fresh rasterizer and cache keep one case's sprites from reaching the next.
        FakeFontRasterizer fonts;
        TextCache cache;
        TextLayout layout = TextLayout::build(RichText::parse(c.text), fonts, cache, 20, c.maxWidth);
        EXPECT_EQ(lineTexts(layout), c.lines) << c.name;
    }
}

TEST(TextLayout, PlacesSegmentsByTheirTextureWidths) {
    FakeFontRasterizer fonts;
    TextCache cache;
    TextLayout layout =
        TextLayout::build(RichText::parse("ab<color=#00FF00>+5</color>"), fonts, cache, 20, 0);
    ASSERT_EQ(layout.lines().size(), 1u);
    const auto& segs = layout.lines()[0].segments;
    ASSERT_EQ(segs.size(), 2u);
    // Two glyphs of 10 units put the second run at 20, and its own two bring the width to 40.
    EXPECT_FLOAT_EQ(segs[1].x, 20.0f);
    EXPECT_TRUE(segs[1].color.has_value());
    EXPECT_FLOAT_EQ(layout.width(), 40.0f);
    EXPECT_FLOAT_EQ(layout.lineHeight(), 20.0f + FakeFontRasterizer::kLineGap);
}
