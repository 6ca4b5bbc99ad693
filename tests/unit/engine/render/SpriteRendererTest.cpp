/*
 * Checks the quad a sprite renderer makes: its corners, texture coordinates, colour and world
 * bounds. The renderer is called directly with an identity view and full alpha, so corners come
 * out in world units. The expected numbers follow from one sprite of 2 x 1 units whose pivot is
 * off centre, which makes a wrong pivot or mirror axis visible.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct Fixture {
    Scene scene;
    DrawList out;
    SpriteRenderer* renderer = nullptr;

    Fixture() {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::make_shared<Texture>(400, 200);
        sprite->region = {100, 50, 200, 100};  // 2 x 1 world units at 100 pixels per unit
        sprite->pivot = {0.25f, 0.0f};
        GameObject* o = scene.createObject("s");
        o->setPosition({10, 20});
        renderer = o->addComponent<SpriteRenderer>();
        renderer->sprite = sprite;
    }
    // The returned quad lives in `out`, which the next call clears, so read it before drawing
    // again. `at(0)` throws if nothing was drawn.
    const Quad& draw() {
        out.clear();
        RenderContext ctx{out, Affine2D{}, 1.0f, std::nullopt, nullptr};
        renderer->draw(ctx);
        return out.quads().at(0);
    }
};

}  // namespace

TEST(SpriteRenderer, DrawsTheRegionAtWorldSizeAroundThePivot) {
    Fixture f;
    f.renderer->color = Color{1, 0.5f, 0.5f, 0.5f};
    const Quad& q = f.draw();
    // A quarter of the width, 0.5, lies left of the pivot at x = 10 and 1.5 right of it; the
    // pivot's height of 0 puts the bottom edge at y = 20.
    EXPECT_EQ(q.corners[0], (Vec2{9.5f, 20}));
    EXPECT_EQ(q.corners[2], (Vec2{11.5f, 21}));
    // The region spans 100 to 300 of 400 pixels across and 50 to 150 of 200 down.
    EXPECT_EQ(q.uv[0], (Vec2{0.25f, 0.75f}));  // bottom-left of the region, v down
    EXPECT_EQ(q.uv[2], (Vec2{0.75f, 0.25f}));
    EXPECT_EQ(q.color, (Color{1, 0.5f, 0.5f, 0.5f}));
    Rect bounds = *f.renderer->worldBounds();
    EXPECT_EQ(bounds, (Rect{9.5f, 20, 2, 1}));
}

TEST(SpriteRenderer, FlipXMirrorsAboutThePivot) {
    Fixture f;
    f.renderer->flipX = true;
    const Quad& q = f.draw();
    // Mirrored, 1.5 units now lie left of the pivot, so the quad runs from 8.5 to 10.5.
    EXPECT_EQ(q.corners[0], (Vec2{8.5f, 20}));
    EXPECT_EQ(q.corners[1], (Vec2{10.5f, 20}));
    // The left edge of the quad shows the right edge of the region.
    EXPECT_FLOAT_EQ(q.uv[0].x, 0.75f);
    EXPECT_FLOAT_EQ(q.uv[1].x, 0.25f);
}

TEST(SpriteRenderer, SizeOverrideStretchesAndWithoutSpriteFillsFlat) {
    Fixture f;
    f.renderer->size = Vec2{4, 4};
    f.renderer->gameObject().setLocalScale({0.5f, 0.5f, 1});
    // The size replaces the sprite's own 2 x 1, but the object's scale still applies: 4 * 0.5 = 2
    // units each way, around the same pivot.
    EXPECT_EQ(f.draw().corners[2], (Vec2{11.5f, 22}));
    f.renderer->sprite = nullptr;
    const Quad& flat = f.draw();
    EXPECT_EQ(flat.texture, nullptr);
    // Without a sprite there is no pivot to read, and the 2 x 2 quad is centred on (10, 20).
    EXPECT_EQ(flat.corners[0], (Vec2{9, 19}));
    f.renderer->size.reset();
    f.out.clear();
    // Drawn by hand because the helper expects a quad, and with neither sprite nor size there must
    // be none.
    RenderContext ctx{f.out, Affine2D{}, 1.0f, std::nullopt, nullptr};
    f.renderer->draw(ctx);
    EXPECT_EQ(f.out.size(), 0u);
    EXPECT_FALSE(f.renderer->worldBounds().has_value());
}
