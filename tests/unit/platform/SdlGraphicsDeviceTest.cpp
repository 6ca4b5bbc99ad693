/*
 * Draws small scenes offscreen and compares single pixels of the result. Quads in canvas units go
 * into a DrawList, render draws them, captureFrame hands the picture back as a Texture, and at
 * reads one pixel. The canvas has its origin in the centre with y growing upward, while pixels
 * count from the top left. A quad holds a bare texture pointer, so each TexturePtr must outlive
 * the rendering of any list that names it. The last test checks the batch count of a device that
 * draws nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "engine/render/DrawList.h"
#include "platform/NullGraphicsDevice.h"
#include "platform/PngFile.h"
#include "platform/SdlGraphicsDevice.h"
#include "unit/platform/TempDir.h"

using namespace engine;
using platform::SdlGraphicsDevice;

namespace {

// A quad over the canvas rectangle from (x0, y0) to (x1, y1), canvas units.
Quad quad(float x0, float y0, float x1, float y1, Color color, const Texture* texture = nullptr) {
    Quad q;
    q.texture = texture;
    q.corners[0] = {x0, y0};
    q.corners[1] = {x1, y0};
    q.corners[2] = {x1, y1};
    q.corners[3] = {x0, y1};
    // Corner 0 is the bottom left of the quad, but texture rows count from the top, so the lower
    // corners take v = 1 and the upper ones v = 0.
    q.uv[0] = {0, 1};
    q.uv[1] = {1, 1};
    q.uv[2] = {1, 0};
    q.uv[3] = {0, 0};
    q.color = color;
    return q;
}

// All four texels are alike, so the colour drawn doesn't depend on how the device filters between
// them.
TexturePtr solid(uint8_t r, uint8_t g, uint8_t b) {
    auto t = std::make_shared<Texture>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            t->setPixel(x, y, r, g, b, 255);
    return t;
}

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Rows are packed with four bytes to a pixel: (40, 54) in a frame 192 wide starts at byte (54 *
// 192 + 40) * 4 = 41632.
Rgba at(const Texture& frame, int x, int y) {
    const uint8_t* p =
        frame.pixels().data() +
        (static_cast<size_t>(y) * static_cast<size_t>(frame.width()) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// GoogleTest finds this by the argument's namespace, so a failed comparison prints a colour such
// as 255,0,0,255.
void PrintTo(const Rgba& c, std::ostream* os) {
    *os << c.r << "," << c.g << "," << c.b << "," << c.a;
}

}  // namespace

// 192x108 pixels: a tenth of the canvas.
TEST(SdlGraphicsDevice, OffscreenDrawsFlatTexturedTintedAndTranslucentQuadsInBatches) {
    auto device = SdlGraphicsDevice::offscreen(192, 108);
    ASSERT_TRUE(device);
    TexturePtr green = solid(0, 255, 0);
    DrawList list;
    list.add(quad(-960, -540, 0, 540, {1, 0, 0, 1}));             // left half red
    list.add(quad(0, 0, 480, 540, Color::white(), green.get()));  // top right: green
    list.add(quad(480, 0, 960, 540, {1, 1, 1, 1}, green.get()));
    list.add(quad(0, -540, 960, 0, {0, 0, 1, 0.5f}));  // bottom right: half blue
    device->render(list, Color::black());
    device->present();
    // The red quad has no texture, the two green ones share theirs and merge, and the blue one has
    // none again: three batches from four quads.
    EXPECT_EQ(device->lastBatchCount(), 3);
    EXPECT_EQ(static_cast<size_t>(device->lastBatchCount()), list.batchCount());

    TexturePtr frame = device->captureFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), 192);
    EXPECT_EQ(at(*frame, 40, 54), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 120, 20), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(*frame, 170, 20), (Rgba{0, 255, 0, 255}));
    // Pixel (150, 90) is canvas point (540, -360), inside the blue quad. Half of 255 over black is
    // 127.5, so the check allows for rounding.
    Rgba blue = at(*frame, 150, 90);
    EXPECT_EQ(blue.r, 0);
    EXPECT_NEAR(blue.b, 128, 2);

    // A tint multiplies the texels.
    list.clear();
    list.add(quad(-960, -540, 960, 540, {1, 0.5f, 1, 1}, green.get()));
    device->render(list, Color::black());
    EXPECT_NEAR(at(*device->captureFrame(), 96, 54).g, 128, 2);
}

TEST(SdlGraphicsDevice, LetterboxesWithBlackBarsAndHonoursClips) {
    auto device = SdlGraphicsDevice::offscreen(300, 108);  // wider than 21:9: bars left and right
    ASSERT_TRUE(device);
    DrawList list;
    list.setCanvasWidth(2520.0f);
    list.add(quad(-2000, -2000, 2000, 2000, {1, 0, 0, 1}));  // reaches past the canvas
    Quad clipped = quad(-960, -540, 960, 540, {0, 1, 0, 1});
    // At 0.1 pixels per unit the clip covers x from 150 to 160 and y from 44 to 54. The last three
    // probes fall inside it, to its left and to its right.
    clipped.clip = Rect{0, 0, 100, 100};
    list.add(clipped);
    // The clear colour is white and the red quad would reach past both window edges, so black at x
    // = 5 and 295 shows that neither gets into the bars.
    device->render(list, Color::white());
    EXPECT_FLOAT_EQ(device->letterbox().left, 24.0f);  // the list's 2520 units at 0.1 pixels each
    TexturePtr frame = device->captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(at(*frame, 5, 54), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 295, 54), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 30, 54), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 270, 54), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 150 + 5, 54 - 5), (Rgba{0, 255, 0, 255}));  // inside the clip
    EXPECT_EQ(at(*frame, 150 - 5, 54 - 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 150 + 15, 54 - 5), (Rgba{255, 0, 0, 255}));
}

TEST(SdlGraphicsDevice, ReuploadsChangedTexturesAndFreesThoseThatAreGone) {
    auto device = SdlGraphicsDevice::offscreen(64, 36);
    ASSERT_TRUE(device);
    TexturePtr texture = solid(0, 255, 0);
    DrawList list;
    list.add(quad(-960, -540, 960, 540, Color::white(), texture.get()));
    device->render(list, Color::black());
    EXPECT_EQ(at(*device->captureFrame(), 32, 18).g, 255);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            texture->setPixel(x, y, 0, 0, 255, 255);
    // The list is unchanged and names the same texture, so the device itself has to notice the new
    // pixels. The count of one below shows that the new upload replaced the old copy.
    device->render(list, Color::black());
    EXPECT_EQ(at(*device->captureFrame(), 32, 18), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(device->uploadedTextureCount(), 1u);

    texture.reset();
    // The quad still holds the pointer to the destroyed texture, so the list must be emptied
    // before it is rendered again.
    list.clear();
    // The copy need not go at once; the test only asks that it is gone within 40 frames.
    for (int frame = 0; frame < 40; ++frame)
        device->render(list, Color::black());
    EXPECT_EQ(device->uploadedTextureCount(), 0u);
}

// Art painted once is held once, by the device: it keeps drawing from that copy, an edit brings back a
// cleared image that is uploaded anew, and a second device, with nothing left to upload, draws nothing.
TEST(SdlGraphicsDevice, ATextureReleasedOnUploadDrawsFromTheDevicesCopy) {
    auto device = SdlGraphicsDevice::offscreen(64, 36);
    ASSERT_TRUE(device);
    TexturePtr art = solid(0, 255, 0);
    TexturePtr kept = solid(0, 0, 255);
    art->setReleasedOnUpload(true);
    DrawList list;
    list.add(quad(-960, -540, 0, 540, Color::white(), art.get()));
    list.add(quad(0, -540, 960, 540, Color::white(), kept.get()));
    device->render(list, Color::black());
    EXPECT_FALSE(art->hasPixels());
    EXPECT_TRUE(kept->hasPixels());
    // The art has no pixels left in memory by now, so this second frame can only come from the
    // device's copy.
    device->render(list, Color::black());
    TexturePtr frame = device->captureFrame();
    EXPECT_EQ(at(*frame, 16, 18), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(*frame, 48, 18), (Rgba{0, 0, 255, 255}));

    auto other = SdlGraphicsDevice::offscreen(64, 36);
    ASSERT_TRUE(other);
    other->render(list, Color::black());
    frame = other->captureFrame();
    // Black is the clear colour: the art's half stays undrawn, while the other texture kept its
    // pixels and uploads as usual.
    EXPECT_EQ(at(*frame, 16, 18), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 48, 18), (Rgba{0, 0, 255, 255}));

    ASSERT_EQ(art->editPixels().size(), 2u * 2u * 4u);  // cleared: transparent
    // Transparent texels over black give black. Green here would mean that the device still drew
    // its old copy.
    device->render(list, Color::black());
    EXPECT_EQ(at(*device->captureFrame(), 16, 18), (Rgba{0, 0, 0, 255}));
}

// The device sends only the rectangle the texture says changed, so a caller that wrote beyond it (here
// on purpose) shows that nothing else went; a device a version behind gets the whole image.
TEST(SdlGraphicsDevice, SendsOnlyTheChangedRectangleOfATextureItHolds) {
    auto device = SdlGraphicsDevice::offscreen(64, 36);
    ASSERT_TRUE(device);
    TexturePtr texture = solid(0, 255, 0);
    DrawList list;
    list.add(quad(-960, -540, 960, 540, Color::white(), texture.get()));
    device->render(list, Color::black());
    // This device uploads the first version now and then misses the next edit, which leaves it one
    // version behind at the end.
    auto late = SdlGraphicsDevice::offscreen(64, 36);
    ASSERT_TRUE(late);
    late->render(list, Color::black());

    // Writes every texel whatever rectangle the caller declared, and leaves alpha at 255.
    auto paintAll = [&](std::vector<uint8_t>& px, uint8_t r, uint8_t g, uint8_t b) {
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = r;
            px[i + 1] = g;
            px[i + 2] = b;
        }
    };
    paintAll(texture->editPixels({0, 0, 1, 2}), 0, 0, 255);  // says: only the left column
    device->render(list, Color::black());
    TexturePtr frame = device->captureFrame();
    // The two texels are stretched over 64 pixels, with their centres at 16 and 48. Pixels 8 and
    // 56 lie outside those, where filtering mixes in no neighbour.
    EXPECT_EQ(at(*frame, 8, 18), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(*frame, 56, 18), (Rgba{0, 255, 0, 255}));

    paintAll(texture->editPixels({1, 0, 1, 1}), 255, 0, 0);  // the top right texel
    // The latest rectangle covers only the top right texel. Sending just that would leave the left
    // half green from the first upload, so red on both sides proves that the whole image went.
    late->render(list, Color::black());
    frame = late->captureFrame();
    EXPECT_EQ(at(*frame, 8, 18), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 56, 18), (Rgba{255, 0, 0, 255}));
}

TEST(SdlGraphicsDevice, ScreenshotWritesTheLastFrameAsPng) {
    TempDir dir;
    auto device = SdlGraphicsDevice::offscreen(96, 54);
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->saveScreenshot(dir.file("none.png")));  // no frame yet
    DrawList list;
    list.add(quad(-960, -540, 0, 540, {1, 0, 0, 1}));
    // The quad covers only the left half, so the right half of the picture shows the blue clear
    // colour.
    device->render(list, {0, 0, 1, 1});
    device->present();
    ASSERT_TRUE(device->saveScreenshot(dir.file("shot.png")));
    TexturePtr shot = platform::loadPng(dir.file("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 96);
    EXPECT_EQ(at(*shot, 10, 27), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(*shot, 80, 27), (Rgba{0, 0, 255, 255}));
    EXPECT_FALSE(platform::loadPng(dir.file("missing.png")));
    // The directories don't exist, and saving reports failure instead of creating them.
    EXPECT_FALSE(device->saveScreenshot(dir.file("no/such/dir/shot.png")));
}

// Pieces laid edge to edge (as a nine-sliced panel's are) leave no pixel between them at a scale that
// puts their edges between pixels: 1280x720 is two thirds of the canvas, 1366x768 an odd fraction.
TEST(SdlGraphicsDevice, PiecesLaidEdgeToEdgeLeaveNoGapAtOddScales) {
    TexturePtr white = solid(255, 255, 255);
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1366, 768}, std::pair{1001, 563}}) {
        // Flat and textured quads are both tried, each on a fresh device.
        for (const Texture* texture : std::array<const Texture*, 2>{nullptr, white.get()}) {
            auto device = SdlGraphicsDevice::offscreen(width, height);
            ASSERT_TRUE(device);
            DrawList list;
            constexpr float kStep = 13.7f;  // canvas units: lands at every fraction of a pixel
            for (float x = -900.0f; x < 900.0f; x += kStep) {
                // The next piece starts at the same sum where this one ends, so neighbours share
                // an edge exactly and a gap can only come from drawing. The row steps by 13.7
                // units, about 9.13 pixels at 1280x720, and the column by half of that.
                list.add(quad(x, -100.0f, x + kStep, 0.0f, Color::white(), texture));
                list.add(quad(-100.0f, x * 0.5f, 0.0f, (x + kStep) * 0.5f, Color::white(), texture));
            }
            device->render(list, Color::black());
            TexturePtr frame = device->captureFrame();
            ASSERT_TRUE(frame);
            const Letterbox box = device->letterbox();
            // Both strips are 100 units thick and are sampled through the middle, at -50, away
            // from their long edges.
            const Vec2 rowAt = box.canvasToWindow({0.0f, -50.0f});
            const Vec2 columnAt = box.canvasToWindow({-50.0f, 0.0f});
            // The row runs from -900 to just past 900, so stopping at 890 keeps its outer ends out
            // of the check. The column does the same with 440 inside 450.
            const int first = static_cast<int>(box.canvasToWindow({-890.0f, 0.0f}).x);
            const int last = static_cast<int>(box.canvasToWindow({890.0f, 0.0f}).x);
            for (int x = first; x <= last; ++x)
                ASSERT_EQ(at(*frame, x, static_cast<int>(rowAt.y)), (Rgba{255, 255, 255, 255}))
                    << width << "x" << height << (texture ? " textured" : " flat") << ", column " << x;
            // Canvas y grows upward, so the larger value gives the smaller pixel row and the loop
            // below counts up.
            const int top = static_cast<int>(box.canvasToWindow({0.0f, 440.0f}).y);
            const int bottom = static_cast<int>(box.canvasToWindow({0.0f, -440.0f}).y);
            for (int y = top; y <= bottom; ++y)
                ASSERT_EQ(at(*frame, static_cast<int>(columnAt.x), y), (Rgba{255, 255, 255, 255}))
                    << width << "x" << height << (texture ? " textured" : " flat") << ", row " << y;
        }
    }
}

TEST(NullGraphicsDevice, CountsBatchesAndTakesNoScreenshots) {
    platform::NullGraphicsDevice device;
    TexturePtr a = solid(1, 2, 3), b = solid(4, 5, 6);
    DrawList list;
    list.add(quad(0, 0, 1, 1, Color::white(), a.get()));
    list.add(quad(0, 0, 1, 1, Color::white(), a.get()));
    list.add(quad(0, 0, 1, 1, Color::white(), b.get()));
    Quad clipped = quad(0, 0, 1, 1, Color::white(), b.get());
    clipped.clip = Rect{0, 0, 1, 1};
    list.add(clipped);
    list.add(quad(0, 0, 1, 1, Color::white(), a.get()));
    device.render(list, Color::black());
    // The batches are a twice, b, b with a clip, and a again. A clip splits quads that share a
    // texture, and the last quad can't join the first batch because b was drawn in between.
    EXPECT_EQ(device.lastBatchCount(), 4);
    EXPECT_FALSE(device.saveScreenshot("/tmp/never.png"));
}
