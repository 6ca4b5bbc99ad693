#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiTestScene.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/CanvasAnchor.h"
#include "unit/engine/ui/GraphicBounds.h"

using engine::CanvasAnchor;
using engine::CanvasShape;
using engine::Rect;
using engine::Vec2;

namespace {

// A screen laid out on the reference canvas: shrunk to fit narrower ones, a veil over it all, a
// picture that covers, a button pinned 40 units in from the left of a band 64 in from the edges
// (wider where a cutout reaches further), and one pinned to the right and below the top.
class CanvasAnchorTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        root = scene.createObject("screen", canvas);
        root->addComponent<CanvasAnchor>()->fitWidth = CanvasShape::kReferenceWidth;
        veil = addImage("veil", root, {}, {1920, 1080});
        CanvasAnchor* spans = veil->gameObject().addComponent<CanvasAnchor>();
        spans->span = spans->spanHeight = true;
        picture = addImage("picture", root, {}, {1920, 1080});
        picture->gameObject().addComponent<CanvasAnchor>()->cover = Vec2{1920, 1080};
        left = addButton("left", root, {-960 + 64 + 40, 0}, {80, 80}, 1);
        pin(left->gameObject(), CanvasAnchor::Edge::Left, 40);
        right = addButton("right", root, {960 - 64 - 60, 480}, {120, 60}, 2);
        CanvasAnchor& top = pin(right->gameObject(), CanvasAnchor::Edge::Right, 60);
        top.pinTop = true;
        top.topInset = 60;
    }

    CanvasAnchor& pin(engine::GameObject& object, CanvasAnchor::Edge edge, float inset) {
        auto* anchor = object.addComponent<CanvasAnchor>();
        anchor->edge = edge;
        anchor->inset = inset;
        anchor->margin = 64;
        return *anchor;
    }

    engine::GameObject* root = nullptr;
    engine::Image* veil = nullptr;
    engine::Image* picture = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
};

}  // namespace

TEST_F(CanvasAnchorTest, AtEveryShapeTheScreenFitsTheVeilAndPictureCoverAndPinsKeepToTheSafeBand) {
    struct Case {
        const char* name;
        CanvasShape canvas;
        float scale;  // of the screen's content
    } cases[] = {
        {"4:3", {1440, {}}, 0.75f},
        {"16:9", {1920, {}}, 1.0f},
        {"21:9", {2520, {}}, 1.0f},
        {"20:9, a camera hole 150 in on the left", {2400, {150, 0, 0, 0}}, 1.0f},
        {"back to 16:9", {1920, {}}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.setCanvas(c.canvas);
        frame();
        EXPECT_FLOAT_EQ(root->localScale().x, c.scale);
        const Rect all = ui_test::boundsOnCanvas(*veil);
        EXPECT_NEAR(all.x, c.canvas.left(), 0.01f);
        EXPECT_NEAR(all.w, c.canvas.width, 0.01f);
        EXPECT_NEAR(all.h, CanvasShape::kHeight, 0.01f);
        const Rect seen = ui_test::boundsOnCanvas(*picture);
        EXPECT_LE(seen.x, c.canvas.left() + 0.01f);
        EXPECT_GE(seen.w, c.canvas.width - 0.01f);
        EXPECT_GE(seen.h, CanvasShape::kHeight - 0.01f);
        EXPECT_NEAR(seen.w / seen.h, 16.0f / 9.0f, 1e-3f) << "the picture keeps its shape";

        const float band = std::max(64.0f, c.canvas.cutout.left);
        const Vec2 leftAt = left->gameObject().position().xy();
        EXPECT_NEAR(leftAt.x, c.canvas.left() + band + 40 * c.scale, 0.01f);
        EXPECT_NEAR(right->gameObject().position().x, c.canvas.right() - 64 - 60 * c.scale, 0.01f);
        EXPECT_NEAR(right->gameObject().position().y, 540 - 60 * c.scale, 0.01f);

        // The pointer finds each button where it is drawn.
        clicks.clear();
        tap(leftAt);
        tap(right->gameObject().position().xy());
        EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    }
}
