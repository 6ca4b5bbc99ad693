/*
 * Draws Text labels into a DrawList and inspects the resulting quads: their corners, colours,
 * texture and texture coordinates. The fixture owns one fake rasterizer, which records the strings
 * it was asked for, and one list that is reused between draws. Tests make a label with addText,
 * change its fields and then call draw, so a change shows up in the next draw.
 */
#include <gtest/gtest.h>

#include "FakeFontRasterizer.h"
#include "UiTestScene.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::DrawList;
using engine::RenderContext;
using engine::Text;
using engine::Vec2;

namespace {

class TextTest : public UiTestScene {
protected:
    Text* addText(const std::string& value, Vec2 size = {200.0f, 100.0f}) {
        auto* t = scene.createObject("label", canvas)->addComponent<Text>();
        t->text = value;
        t->fontSize = 20;
        t->size = size;
        return t;
    }
    // The returned reference is to the one shared list, which the next call clears, so copy a quad
    // that must outlive another draw.
    DrawList& draw(const Text& t) {
        list.clear();
        RenderContext ctx{list, {}, 1.0f, std::nullopt, &fonts};
        t.draw(ctx);
        return list;
    }

    FakeFontRasterizer fonts;
    DrawList list;
};

}  // namespace

// Six draws of two equal labels lead to a single rasterizer call, so the result is shared between
// labels and kept between frames. Changing one character rasterizes the whole new string, not just
// the glyph that differs.
TEST_F(TextTest, RepeatedLabelsRasterizeTheirTextOnce) {
    Text* a = addText("123");
    Text* b = addText("123");
    for (int i = 0; i < 3; ++i) {
        draw(*a);
        draw(*b);
    }
    EXPECT_EQ(fonts.calls, (std::vector<std::string>{"123"}));
    a->text = "124";
    draw(*a);
    EXPECT_EQ(fonts.calls.back(), "124");
}

// The 20-unit quad sits in the middle of the 24-unit line, 2 below its top. TopLeft therefore
// gives 50 - 2 = 48. Centred, the line's top is at 12 and the quad's at 10; at the bottom they are
// at -26 and -28.
TEST_F(TextTest, AlignsTheBlockInsideItsRect) {
    // "ab" is 20x20 on a 24-unit line, in a 200x100 rect around the origin.
    struct Case {
        Text::Alignment alignment;
        Vec2 topLeft;
    };
    const Case cases[] = {
        {Text::Alignment::TopLeft, {-100.0f, 48.0f}},
        {Text::Alignment::Center, {-10.0f, 10.0f}},
        {Text::Alignment::BottomRight, {80.0f, -28.0f}},
    };
    Text* t = addText("ab");
    for (const Case& c : cases) {
        t->alignment = c.alignment;
        const DrawList& out = draw(*t);
        ASSERT_EQ(out.size(), 1u);
        // Corner 3 is the top left and corner 1 the bottom right, with y growing upwards.
        EXPECT_EQ(out.quads()[0].corners[3], c.topLeft) << static_cast<int>(c.alignment);
        EXPECT_EQ(out.quads()[0].corners[1], (c.topLeft + Vec2{20.0f, -20.0f}));
    }
}

TEST_F(TextTest, TagColoursKeepTheLabelsAlphaAndOutlinesDrawFirst) {
    Text* t = addText("a<color=#FF0000>b</color>");
    t->color = Color::white().withAlpha(0.5f);
    t->outline = Color::black();
    const DrawList& out = draw(*t);
    // Two runs, with eight outline copies and one fill for each, make 18 quads. The 16 outline
    // quads come first, which leaves the fills at 16 and 17, in text order.
    ASSERT_EQ(out.size(), 2u * 9u);
    const engine::Quad& plain = out.quads()[16];
    const engine::Quad& red = out.quads()[17];
    EXPECT_EQ(plain.color, Color::white().withAlpha(0.5f));
    // The tag replaces the label's red, green and blue, while the alpha of 0.5 still comes from
    // the label, so fading a label fades its tagged parts too.
    EXPECT_EQ(red.color, Color::rgba8(255, 0, 0).withAlpha(0.5f));
    EXPECT_EQ(out.quads()[0].color, Color::black().withAlpha(0.5f));
}

TEST_F(TextTest, WrapsToTheRectWidthAndDrawsNothingWithoutFonts) {
    Text* t = addText("武侠江湖", {20.0f, 100.0f});
    // Four characters of 10 units in a 20-unit rect make two lines, with one quad for each line's
    // run.
    EXPECT_EQ(draw(*t).size(), 2u);
    list.clear();
    // The null rasterizer must leave the list empty rather than crash the draw.
    RenderContext noFonts{list, {}, 1.0f, std::nullopt, nullptr};
    t->draw(noFonts);
    EXPECT_EQ(list.size(), 0u);
}

TEST_F(TextTest, LabelsDrawTheirRunsFromTheCellsOfOneSharedPage) {
    // Taken by value, because the second draw clears the list that holds this quad.
    const engine::Quad first = draw(*addText("ab")).quads()[0];
    const engine::Quad second = draw(*addText("xyz")).quads()[0];
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(first.texture, second.texture);
    // The texture coordinates span exactly the 30x20 run, v down.
    const float w = static_cast<float>(second.texture->width());
    const float h = static_cast<float>(second.texture->height());
    // Multiplying by the page size turns texture coordinates back into texels: three glyphs of 10
    // make 30. Corner 0 is at the bottom and has the larger v, so v is subtracted in that order.
    EXPECT_FLOAT_EQ((second.uv[1].x - second.uv[0].x) * w, 30.0f);
    EXPECT_FLOAT_EQ((second.uv[0].y - second.uv[3].y) * h, 20.0f);
    EXPECT_EQ(second.uv[2], (Vec2{second.uv[1].x, second.uv[3].y}));
}
