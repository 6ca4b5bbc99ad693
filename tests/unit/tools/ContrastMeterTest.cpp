/*
 * Checks the contrast meter on small pictures painted in memory, so no game and no image file is
 * needed. A test paints a two-stroke glyph pixel by pixel, describes the same text as a run (box,
 * fill, outline), and hands both to the meter, which answers with a kind and, when measured, a
 * ratio. The picture and the run are built separately and must agree on colours and position, and
 * the tests of unmeasured text break that agreement on purpose. The last test needs no picture: it
 * sends one drawn text through the game's line writer and the tool's parser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/TextDump.h"
#include "engine/render/Letterbox.h"
#include "tools/contrast/ContrastMeter.h"

using contrast::ContrastMeter;
using contrast::Picture;
using contrast::Rgb;
using TextRun = contrast::Run;

namespace {

// The last test spells ink and yellow again as hex literals, so a change to either here has to be
// made there too.
constexpr Rgb kPaper{0xF2, 0xE6, 0xCC};
constexpr Rgb kInk{0x1E, 0x1B, 0x1A};
constexpr Rgb kYellow{0xFF, 0xFF, 0x00};

// Two strokes of a glyph, a post and a bar, inside a 60 x 40 picture.
bool inStroke(int x, int y) {
    // Upper bounds are exclusive: the post covers x 10 to 14 and the bar x 18 to 41. The three
    // columns between them fill up entirely with a 3 pixel outline.
    return (x >= 10 && x < 15 && y >= 8 && y < 31) || (x >= 18 && x < 42 && y >= 17 && y < 23);
}

// The glyph in `fill` on `ground`, with an `edge` `width` pixels round its strokes.
Picture glyph(Rgb fill, Rgb ground, std::optional<Rgb> edge = std::nullopt, int width = 3) {
    Picture p{60, 40, std::vector<Rgb>(60 * 40, ground)};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Pixels lie row by row, so (10, 8) is at 8 * 60 + 10 = 490.
            Rgb& px = p.pixels[static_cast<size_t>(y * p.width + x)];
            if (inStroke(x, y)) {
                px = fill;
                continue;
            }
            // Without an edge the loop ends at once and the pixel keeps the ground colour.
            // Otherwise any stroke pixel within `width` on both axes colours it, which gives
            // square corners.
            for (int dy = -width; edge && dy <= width; ++dy)
                for (int dx = -width; dx <= width; ++dx)
                    if (inStroke(x + dx, y + dy)) px = *edge;
        }
    return p;
}

TextRun runOf(Rgb fill, std::optional<Rgb> edge = std::nullopt) {
    TextRun run;
    // The box holds the strokes and their 3 pixel outline, which reaches x 7 to 44 and y 5 to 33,
    // with a little ground left around them.
    run.left = 5;
    run.top = 4;
    run.right = 46;
    run.bottom = 35;
    run.fill = fill;
    run.outline = edge;
    // Matches the default `width` of glyph(); the two must change together.
    run.outlinePx = edge ? 3.0f : 0.0f;
    run.fontPx = 30;
    return run;
}

}  // namespace

TEST(ContrastMeter, RatiosAreWcags) {
    struct Case {
        Rgb a, b;
        double ratio;
    };
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is; equal colours
    // give 1, the smallest.
    for (const Case& c : {Case{{0, 0, 0}, {255, 255, 255}, 21.0}, Case{kPaper, kPaper, 1.0},
                          Case{kYellow, kPaper, 1.15}, Case{{0xB8, 0x32, 0x2A}, kPaper, 4.81}}) {
        EXPECT_NEAR(ContrastMeter::ratio(c.a, c.b), c.ratio, 0.01);
        EXPECT_NEAR(ContrastMeter::ratio(c.b, c.a), c.ratio, 0.01) << "either way round";
    }
}

// What the strokes stand against decides: the ground, an outline of another shade, or (for an outline
// of the fill's own shade, which only makes them bolder) the ground past it.
TEST(ContrastMeter, ReadsTheStrokesAgainstWhatIsRoundThem) {
    struct Case {
        const char* what;
        Rgb fill, ground;
        std::optional<Rgb> edge;
        double least, most;
    };
    const Case cases[] = {
        {"yellow on cream paper", kYellow, kPaper, std::nullopt, 1.1, 1.2},
        {"yellow with an ink outline on the paper", kYellow, kPaper, kInk, 15.0, 21.0},
        {"ink on the paper", kInk, kPaper, std::nullopt, 13.0, 15.0},
        {"ink bolder by an ink outline", kInk, kPaper, Rgb{0x10, 0x10, 0x10}, 13.0, 17.0},
        {"paper on paper under an outline of its own shade", kPaper, kPaper, Rgb{0xE0, 0xD0, 0xB0}, 1.0, 1.3},
    };
    for (const Case& c : cases) {
        const ContrastMeter::Reading r =
            ContrastMeter::measure(glyph(c.fill, c.ground, c.edge), runOf(c.fill, c.edge));
        // Stops the test at the first unmeasured row, since the ratio checked below belongs to a
        // measured reading.
        ASSERT_EQ(r.kind, ContrastMeter::Kind::Measured) << c.what;
        EXPECT_GE(r.ratio, c.least) << c.what;
        EXPECT_LE(r.ratio, c.most) << c.what;
        // The reading must fall on the same side of the threshold as the row's lower bound, so a
        // new row's range should not straddle kLeastRatio.
        EXPECT_EQ(r.ratio >= ContrastMeter::kLeastRatio, c.least >= ContrastMeter::kLeastRatio) << c.what;
    }
}

TEST(ContrastMeter, RunsNotShownAsDrawnAreNotMeasured) {
    const Picture inkOnPaper = glyph(kInk, kPaper);
    TextRun covered = runOf(kInk);
    covered.covered = true;
    EXPECT_EQ(ContrastMeter::measure(inkOnPaper, covered).kind, ContrastMeter::Kind::Covered);
    TextRun elsewhere = runOf(kInk);
    // The picture is 60 pixels wide, so a box from 200 to 260 lies wholly past its right edge.
    elsewhere.left = 200;
    elsewhere.right = 260;
    EXPECT_EQ(ContrastMeter::measure(inkOnPaper, elsewhere).kind, ContrastMeter::Kind::Covered)
        << "off the picture";
    EXPECT_EQ(ContrastMeter::measure(glyph(kYellow, kPaper), runOf(kInk)).kind, ContrastMeter::Kind::Covered)
        << "the picture shows another colour there";
    TextRun fading = runOf(kInk);
    fading.fillAlpha = 0.2f;
    EXPECT_EQ(ContrastMeter::measure(inkOnPaper, fading).kind, ContrastMeter::Kind::Translucent);

    // Half see-through ink shows as the blend of ink and paper, and is measured as that.
    const Rgb half{static_cast<uint8_t>((kInk.r + kPaper.r + 1) / 2),
                   static_cast<uint8_t>((kInk.g + kPaper.g + 1) / 2),
                   static_cast<uint8_t>((kInk.b + kPaper.b + 1) / 2)};
    TextRun translucent = runOf(kInk);
    translucent.fillAlpha = 0.5f;
    // The run still names ink as its fill while the pixels hold the blend: green 27 and 230
    // average 128.5, rounded up to 129.
    const ContrastMeter::Reading r = ContrastMeter::measure(glyph(half, kPaper), translucent);
    ASSERT_EQ(r.kind, ContrastMeter::Kind::Measured);
    EXPECT_NEAR(r.ratio, ContrastMeter::ratio(half, kPaper), 0.05);
}

// The game's list and the tool read one format: what one writes, the other reads back.
TEST(ContrastMeter, ReadsTheLinesTheGameWrites) {
    engine::DrawnText text;
    text.box = {-100, 20, 200, 40};
    text.fill = engine::Color::hex(0xFFFF00);
    text.outline = engine::Color::hex(0x1E1B1A, 0.5f);
    text.outlineWidth = 3;
    text.fontHeight = 40;
    text.text = "需要完成全部<color=#FFFF00>光明顶决战</color>\n才能开启";
    text.covered = true;
    const engine::Letterbox half = engine::Letterbox::fit(960, 540);  // half a pixel per unit
    const std::optional<TextRun> run = ContrastMeter::parse(app::TextDump::line(text, half));
    ASSERT_TRUE(run);
    // The expected box follows from an origin at the centre (480, 270) with y upwards: left is 480
    // - 100 / 2 = 430, and top is 270 - (20 + 40) / 2 = 240.
    EXPECT_FLOAT_EQ(run->left, 430);
    EXPECT_FLOAT_EQ(run->top, 240);
    EXPECT_FLOAT_EQ(run->right, 530);
    EXPECT_FLOAT_EQ(run->bottom, 260);
    EXPECT_EQ(run->fill, kYellow);
    EXPECT_FLOAT_EQ(run->fillAlpha, 1.0f);
    ASSERT_TRUE(run->outline);
    EXPECT_EQ(*run->outline, kInk);
    EXPECT_FLOAT_EQ(run->outlinePx, 1.5f);
    EXPECT_FLOAT_EQ(run->fontPx, 20.0f);
    EXPECT_TRUE(run->covered);
    // The line break comes back as a space, which keeps a run on one line, while the colour tags
    // stay in the text.
    EXPECT_EQ(run->text, "需要完成全部<color=#FFFF00>光明顶决战</color> 才能开启");

    // Beyond the empty line, each has one bad field: a fill of six digits instead of eight, "seen"
    // for "shown", and an outline that is neither a dash nor a colour.
    for (const char* broken : {"", "1 2 3 4 FFFF00 - 0 30 shown x", "1 2 3 4 FFFF00FF - 0 30 seen x",
                               "1 2 3 4 FFFF00FF 12 0 30 shown x"})
        EXPECT_FALSE(ContrastMeter::parse(broken)) << broken;
}
