/*
 * Checks which objects the scene renderer draws, in what order, and with which view, alpha and
 * clip. Most tests build a scene from marker components that write their number into the red
 * channel of a quad, so reading the draw list back gives the drawing order. World items go through
 * the main camera, and items under a screen canvas are placed in canvas units. Sprites and images
 * stand in for markers where the size of the drawn thing decides whether it is kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRegion.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Draws one quad that names it (in red) and shows where its object's origin lands on the canvas.
class Marker final : public BehaviourOf<Marker, Renderable> {
public:
    int id = 0;
    void draw(RenderContext& ctx) const override {
        // Only the first corner is set, since the tests read just that one. Alpha, view and clip
        // are copied from the context, which makes what the renderer passed down visible in the
        // quad.
        Quad q;
        q.color = Color{static_cast<float>(id), 0, 0, ctx.alpha};
        q.corners[0] = ctx.view.apply(gameObject().position().xy());
        q.clip = ctx.clip;
        ctx.out.add(q);
    }
};

// A clip region with a rectangle the test sets directly, so no layout is needed to get known
// edges.
class FixedClip final : public BehaviourOf<FixedClip, ClipRegion> {
public:
    Rect rect;
    Rect clipRect() const override { return rect; }
};

struct Fixture {
    Scene scene;
    SceneRenderer renderer;
    DrawList out;
    Camera* camera = nullptr;

    Fixture() {
        GameObject* o = scene.createObject("camera");
        camera = o->addComponent<Camera>();
        // The view is 10 world units high and the canvas 1080 units.
        camera->orthographicSize = 5.0f;  // 108 canvas units per world unit
    }
    Marker* marker(int id, GameObject* parent = nullptr, int order = 0) {
        GameObject* o = scene.createObject("marker", parent);
        auto* m = o->addComponent<Marker>();
        m->id = id;
        m->sortingOrder = order;
        return m;
    }
    GameObject* canvas(bool worldSpace, int order, GameObject* parent = nullptr) {
        GameObject* o = scene.createObject("canvas", parent);
        auto* c = o->addComponent<Canvas>();
        c->worldSpace = worldSpace;
        c->sortingOrder = order;
        return o;
    }
    // Loads the scene and renders it, then returns the marker numbers in drawing order. Tests that
    // look at the quads themselves call it only to fill `out` and ignore the result.
    std::vector<int> ids() {
        scene.load();
        renderer.render(scene, out, nullptr);
        std::vector<int> result;
        for (const Quad& q : out.quads())
            result.push_back(static_cast<int>(q.color.r));
        return result;
    }
};

}  // namespace

TEST(SceneRenderer, WorldBySortingOrderStableInTreeOrderThenScreenCanvasesOnTop) {
    Fixture f;
    GameObject* screenHigh = f.canvas(false, 5);
    f.marker(1, screenHigh);
    f.marker(2, nullptr, 3);
    GameObject* screenLow = f.canvas(false, -1);
    f.marker(3, screenLow, 100);  // sorting order of a canvas item plays no part
    f.marker(4, screenLow, -100);
    GameObject* parent = f.scene.createObject("parent");
    f.marker(5, parent, 0);
    f.marker(6, nullptr, 0);
    f.marker(7, nullptr, -2);
    GameObject* screenTie = f.canvas(false, 5);
    f.marker(8, screenTie);
    // World markers come first by order -2, 0, 0, 3, with 5 before 6 because its parent comes
    // earlier in the tree. Then the canvases follow by -1, 5, 5, and the tie again goes to the
    // earlier one, so 1 precedes 8.
    EXPECT_EQ(f.ids(), (std::vector<int>{7, 5, 6, 2, 3, 4, 1, 8}));
}

TEST(SceneRenderer, WorldCanvasDrawsAsOneUnitAtItsSortingOrder) {
    Fixture f;
    f.marker(1, nullptr, 0);
    GameObject* lifeBar = f.canvas(true, 1);
    f.marker(2, lifeBar, 50);
    GameObject* inner = f.scene.createObject("inner", lifeBar);
    f.marker(3, inner, -50);
    f.marker(4, nullptr, 2);
    f.marker(5, nullptr, 1);  // ties with the canvas: tree order decides
    // Markers 2 and 3 carry orders 50 and -50, yet both stay at the canvas's place and in tree
    // order, even though 3 sits one level deeper.
    EXPECT_EQ(f.ids(), (std::vector<int>{1, 2, 3, 5, 4}));
}

TEST(SceneRenderer, WorldThroughTheMainCameraScreenInCanvasUnits) {
    Fixture f;
    f.camera->gameObject().setPosition({1, 0});
    f.marker(1)->gameObject().setPosition({2, 1});
    GameObject* world = f.canvas(true, 0);
    world->setPosition({0, 1});
    f.marker(2, world);
    GameObject* screen = f.canvas(false, 0);
    f.marker(3, screen)->gameObject().setLocalPosition({300, -200});
    f.ids();
    ASSERT_EQ(f.out.size(), 3u);
    // The marker is (1, 1) from the camera, so it lands at 108 on both axes; the world canvas is
    // at (-1, 1) from it.
    EXPECT_EQ(f.out.quads()[0].corners[0], (Vec2{108, 108}));
    EXPECT_EQ(f.out.quads()[1].corners[0], (Vec2{-108, 108}));
    // The camera's position plays no part here: the local position is the canvas position.
    EXPECT_EQ(f.out.quads()[2].corners[0], (Vec2{300, -200}));
}

TEST(SceneRenderer, SkipsInactiveDisabledAndTemplatesAndNeedsACameraForTheWorld) {
    Fixture f;
    GameObject* off = f.scene.createObject("off");
    f.marker(1, off);
    // The marker itself stays active and enabled; it is hidden through its parent.
    off->setActive(false);
    f.marker(2)->setEnabled(false);
    GameObject* hidden = f.canvas(false, 0);
    f.marker(3, hidden);
    // A disabled canvas must hide its items, not let them fall back to being drawn as world
    // objects.
    hidden->getComponent<Canvas>()->setEnabled(false);
    GameObject* tmpl = f.scene.createTemplate("template");
    tmpl->addComponent<Marker>()->id = 4;
    f.marker(5);
    GameObject* screen = f.canvas(false, 0);
    f.marker(6, screen);
    EXPECT_EQ(f.ids(), (std::vector<int>{5, 6}));
    f.camera->setEnabled(false);
    // Without a camera the world marker drops out, while the screen canvas needs none and still
    // draws.
    EXPECT_EQ(f.ids(), (std::vector<int>{6}));
    // Copies of the template draw like any live object.
    f.camera->setEnabled(true);
    f.scene.instantiate(*tmpl, nullptr);
    // The copy comes after 5 in the tree but is a world object, so it still precedes the screen
    // item 6.
    EXPECT_EQ(f.ids(), (std::vector<int>{5, 4, 6}));
}

TEST(SceneRenderer, CullsSpritesOutsideTheView) {
    Fixture f;
    auto place = [&](Vec2 at) {
        GameObject* o = f.scene.createObject("sprite");
        o->setPosition(at);
        auto* s = o->addComponent<SpriteRenderer>();
        s->size = Vec2{1, 1};
        return s;
    };
    float edge = 5.0f * 16.0f / 9.0f;
    place({0, 0});
    // The sprite is 1 wide and centred, so its left side is 0.1 inside the view here and 0.1
    // outside it in the next line.
    place({edge + 0.4f, 0});  // straddles the right edge
    place({edge + 0.6f, 0});  // just beyond it
    // Its top is at -5.1, just under the lower edge of the view at -5.
    place({0, -5.6f});
    place({-40, 30});
    f.ids();
    EXPECT_EQ(f.out.size(), 2u);
    EXPECT_EQ(f.renderer.culledCount(), 3u);
}

// A world canvas is drawn whole (it has no bounds of its own), but the quads of its widgets that lie
// wholly off the canvas are never made.
TEST(SceneRenderer, WidgetQuadsWhollyOffTheCanvasAreDropped) {
    Fixture f;
    GameObject* bar = f.canvas(true, 0);
    // At this scale 100 of the bar's units make one world unit, so the view's half height of 5
    // becomes 500.
    bar->setLocalScale({0.01f, 0.01f, 1.0f});
    auto place = [&](Vec2 at) {
        GameObject* o = f.scene.createObject("fill", bar);
        o->setLocalPosition({at.x, at.y, 0.0f});
        o->addComponent<Image>()->size = {100, 20};
    };
    const float edge = 5.0f * 16.0f / 9.0f * 100.0f;  // the canvas's right edge, in the bar's units
    place({0, 0});
    // Half the image's width is 50, so its left side is 10 units inside the edge, and 10 units
    // outside in the next case.
    place({edge + 40.0f, 0});  // straddles it
    place({edge + 60.0f, 0});  // just beyond it
    // The image is 20 high, so its top at -550 lies below the edge at -500.
    place({0, -560.0f});
    f.ids();
    EXPECT_EQ(f.out.size(), 2u);
}

TEST(SceneRenderer, CanvasGroupAlphaAndClipRegionsReachCanvasItems) {
    Fixture f;
    GameObject* screen = f.canvas(false, 0);
    screen->addComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* list = f.scene.createObject("list", screen);
    list->addComponent<FixedClip>()->rect = {-100, -100, 200, 200};
    list->addComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* row = f.scene.createObject("row", list);
    row->addComponent<FixedClip>()->rect = {50, -300, 400, 200};
    f.marker(1, row);
    f.marker(2, screen);
    f.ids();
    ASSERT_EQ(f.out.size(), 2u);
    const Quad& clipped = f.out.quads()[0];
    // Alphas multiply down the tree: 0.5 of the screen times 0.5 of the list.
    EXPECT_FLOAT_EQ(clipped.color.a, 0.25f);
    ASSERT_TRUE(clipped.clip.has_value());
    // Nested clips intersect. In x, -100 to 100 meets 50 to 450 and leaves 50 to 100; in y, the
    // row's range ends at -100 just where the list's begins, leaving zero height. The quad is
    // still listed, with that empty clip.
    EXPECT_EQ(*clipped.clip, (Rect{50, -100, 50, 0}));
    EXPECT_FLOAT_EQ(f.out.quads()[1].color.a, 0.5f);
    // This marker hangs directly under the screen, so the list's clip and alpha must not leak to
    // it.
    EXPECT_FALSE(f.out.quads()[1].clip.has_value());
}

TEST(SceneRenderer, ReplacesTheListEachFrame) {
    Fixture f;
    f.marker(1);
    f.ids();
    f.ids();
    // Two renders into the same list must leave one quad, not two.
    EXPECT_EQ(f.out.size(), 1u);
}
