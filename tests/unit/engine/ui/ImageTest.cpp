/*
 * Checks the quads that UI images turn into: their corners, texture coordinates, colour and clip
 * rectangle. Two tests call an image's draw() alone through the fixture, which shows exactly what
 * it emits and in which order. The other renders the whole scene, because fading by canvas groups
 * and clipping by a scroll list come from an image's parents.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollList.h"

using engine::DrawList;
using engine::Image;
using engine::RenderContext;
using engine::Vec2;

namespace {

class ImageTest : public UiTestScene {
protected:
    // Draws one image into the emptied list, without the scene renderer. The result refers to the
    // fixture's own list, so the next call overwrites it.
    const DrawList& draw(const Image& image) {
        list.clear();
        RenderContext ctx{list, {}};
        image.draw(ctx);
        return list;
    }
    DrawList list;
};

}  // namespace

TEST_F(ImageTest, FillAmountCropsQuadAndSpriteFromTheLeft) {
    auto texture = std::make_shared<engine::Texture>(200, 100);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    // The sprite covers only the left half of the texture, so its full width ends at u = 0.5 and a
    // crop measured against the whole texture would be noticed.
    sprite->region = {0.0f, 0.0f, 100.0f, 50.0f};
    Image* image = addImage("bar", nullptr, {100.0f, 0.0f}, {200.0f, 40.0f});
    image->sprite = sprite;
    struct Case {
        float fill;
        float right;  // canvas x of the quad's right edge
        float uRight;
    };
    // The quad is centred at x 100 and 200 wide, so it starts at 0. A fill of 0.25 ends it at 50
    // and cuts u to 0.25 * 0.5 = 0.125; 1.5 is held to 1.
    for (const Case& c : {Case{1.0f, 200.0f, 0.5f}, Case{0.25f, 50.0f, 0.125f}, Case{1.5f, 200.0f, 0.5f}}) {
        image->fillAmount = c.fill;
        const DrawList& out = draw(*image);
        ASSERT_EQ(out.size(), 1u) << c.fill;
        const engine::Quad& q = out.quads()[0];
        EXPECT_FLOAT_EQ(q.corners[0].x, 0.0f) << c.fill;
        EXPECT_FLOAT_EQ(q.corners[1].x, c.right) << c.fill;
        EXPECT_FLOAT_EQ(q.uv[1].x, c.uRight) << c.fill;
    }
    // An empty bar emits no quad at all, not one of zero width.
    image->fillAmount = 0.0f;
    EXPECT_EQ(draw(*image).size(), 0u);
}

TEST_F(ImageTest, RenderedUnderCanvasGroupsAndAScrollListTheyFadeAndClip) {
    auto* outer = canvas->addComponent<engine::CanvasGroup>();
    outer->alpha = 0.5f;
    engine::GameObject* panel = scene.createObject("panel", canvas);
    panel->addComponent<engine::CanvasGroup>()->alpha = 0.5f;
    addImage("icon", panel, {}, {10.0f, 10.0f})->color.a = 0.8f;
    engine::GameObject* viewport = scene.createObject("list", canvas);
    viewport->setLocalPosition(Vec2{100.0f, 50.0f});
    viewport->addComponent<engine::ScrollList>()->size = {400.0f, 300.0f};
    addImage("item", viewport, {}, {50.0f, 50.0f});
    addImage("free", nullptr, {}, {50.0f, 50.0f});
    engine::SceneRenderer renderer;
    renderer.render(scene, list, nullptr);
    ASSERT_EQ(list.size(), 3u);
    // The renderer may regroup quads that do not overlap: tell them apart by their clip and fade.
    const engine::Quad* icon = nullptr;
    const engine::Quad* item = nullptr;
    const engine::Quad* free = nullptr;
    // The clip is tested first, as only the list's item has one. The limit of 0.3 then lies
    // between the two expected fades, 0.2 and 0.5.
    for (const engine::Quad& q : list.quads())
        (q.clip ? item : q.color.a < 0.3f ? icon : free) = &q;
    ASSERT_TRUE(icon && item && free);
    // Alphas multiply down the tree: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(icon->color.a, 0.2f);
    EXPECT_FLOAT_EQ(free->color.a, 0.5f);
    // The list's centre (100, 50) less half its size (200, 150) gives the corner (-100, -100).
    EXPECT_EQ(item->clip, (engine::Rect{-100.0f, -100.0f, 400.0f, 300.0f}));
    // Fully faded images are left out instead of being drawn invisibly. The quad pointers above go
    // into `list` and must not be used after this second render.
    outer->alpha = 0.0f;
    renderer.render(scene, list, nullptr);
    EXPECT_EQ(list.size(), 0u);
}

TEST_F(ImageTest, NineSliceKeepsCornersAtTheirPixelSize) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::make_shared<engine::Texture>(30, 30);
    sprite->region = {0.0f, 0.0f, 30.0f, 30.0f};
    Image* panel = addImage("panel", nullptr, {}, {300.0f, 100.0f});
    panel->sprite = sprite;
    panel->border = {10.0f, 10.0f, 10.0f, 10.0f};
    const DrawList& out = draw(*panel);
    ASSERT_EQ(out.size(), 9u);
    const engine::Quad& bottomLeft = out.quads()[0];
    EXPECT_EQ(bottomLeft.corners[0], (Vec2{-150.0f, -50.0f}));
    // The panel's corner is at (-150, -50), and the 10 pixel border keeps this piece 10x10 despite
    // the stretched panel.
    EXPECT_EQ(bottomLeft.corners[2], (Vec2{-140.0f, -40.0f}));
    EXPECT_FLOAT_EQ(bottomLeft.uv[2].x, 1.0f / 3.0f);
    // v counts from the top of the texture, so the bottom strip of 10 out of 30 pixels begins at
    // 20 / 30.
    EXPECT_FLOAT_EQ(bottomLeft.uv[2].y, 2.0f / 3.0f);
    const engine::Quad& centre = out.quads()[4];
    // The centre takes up the stretch, ending one border short of the panel's edges: 150 - 10 and
    // 50 - 10.
    EXPECT_EQ(centre.corners[2], (Vec2{140.0f, 40.0f}));
}
