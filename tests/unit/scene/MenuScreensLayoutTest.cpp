/*
 * Opens each listed menu screen by its button at four canvas widths, and checks that it hides the
 * menu completely and that its back button keeps one place. The fixture sets the canvas shape
 * before pressing the menu button, and the test measures the rectangles that result. Each screen
 * is closed through its own back button before the next one opens, so a screen that fails to close
 * also disturbs those after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/UI_Cover.h"
#include "engine/render/CanvasShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scene/layout/SafeArea.h"
#include "screens/UI_Main.h"
#include "screens/UI_Sign.h"
#include "unit/engine/ui/GraphicBounds.h"
#include "unit/support/BattleHarness.h"

namespace {

using engine::Rect;

struct MenuScreen {
    int index;  // of the menu's button
    const char* name;
};
const MenuScreen kScreens[] = {
    {UI_Main::Screen::kLoadout, "ui_equip"},  {UI_Main::Screen::kCultivation, "ui_bi_guan"},
    {UI_Main::Screen::kGacha, "ui_chou"},     {UI_Main::Screen::kElixirs, "ui_danyao"},
    {UI_Main::Screen::kStageSelect, "ui_gk"}, {UI_Main::Screen::kSignIn, "ui_sign"},
};
const float kWidths[] = {1440.0f, 1920.0f, 2400.0f, 2520.0f};  // 4:3, 16:9, 20:9, 21:9

// Lets the inner rectangle stick out by up to half a unit on each side, so rounding in the layout
// does not count as a gap.
bool contains(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// An opaque picture straight under the screen that covers all of `canvas`: nothing of the menu under
// the screen shows through or round it.
bool coveredByBackdrop(const engine::GameObject& screen, const Rect& canvas) {
    // One child must cover the canvas by itself; several partial pictures do not add up. Hidden,
    // spriteless or translucent images are passed over.
    for (const engine::GameObject* child : screen.children()) {
        const auto* image = child->getComponent<engine::Image>();
        if (!child->activeInHierarchy() || !image || !image->sprite || image->color.a < 1.0f) continue;
        if (contains(ui_test::boundsOnCanvas(*image), canvas)) return true;
    }
    return false;
}

class MenuScreensLayout : public ::testing::Test {
protected:
    void SetUp() override { game.openMenu(); }
    // Opens the screen by its menu button at the canvas's shape, as a player would there.
    engine::GameObject& open(const MenuScreen& s, float width) {
        game.scene().setCanvas(engine::CanvasShape{width, {}});
        game.app().ui_main->btnMain(s.index);
        game.frames(2);
        engine::GameObject* screen = game.find(s.name);
        EXPECT_TRUE(screen && screen->activeInHierarchy());
        return *screen;
    }

    BattleHarness game;
};

}  // namespace

TEST_F(MenuScreensLayout, AtEveryShapeEveryScreenCoversTheMenuAndGoesBackFromTheSamePlace) {
    for (const float width : kWidths) {
        SCOPED_TRACE(width);
        const engine::CanvasShape canvas{width, {}};
        // The canvas is centred vertically, so it starts half its height below zero.
        const Rect whole{canvas.left(), -engine::CanvasShape::kHeight * 0.5f, width,
                         engine::CanvasShape::kHeight};
        Rect first{};
        for (const MenuScreen& s : kScreens) {
            SCOPED_TRACE(s.name);
            engine::GameObject& screen = open(s, width);
            EXPECT_TRUE(coveredByBackdrop(screen, whole));
            engine::GameObject* back = screen.findChild("btnBack");
            ASSERT_NE(back, nullptr) << "the way back lies straight under the screen";
            const Rect r = ui_test::boundsOnCanvas(*back->getComponent<engine::Image>());
            // The first screen sets the reference for this width, and the others are compared with
            // it. It is taken anew for each width, as the left edge moves with the shape.
            if (s.index == kScreens[0].index) first = r;
            EXPECT_NEAR(r.x, first.x, 0.5f);
            EXPECT_NEAR(r.y, first.y, 0.5f);
            EXPECT_NEAR(r.w, first.w, 0.5f);
            EXPECT_NEAR(r.h, first.h, 0.5f);
            // Against the left edge of what every phone shows whole, in the top bar.
            EXPECT_NEAR(r.x, scene::SafeArea::on(canvas).x, 0.5f);
            EXPECT_TRUE(contains(whole, r));
            // The button's lower edge lies above the canvas's middle.
            EXPECT_GT(r.y, 0.0f);
            // Calls the handler directly, so this checks what the button does and not whether a
            // press reaches it.
            back->getComponent<engine::Button>()->onClick(0);
            game.frame();
            EXPECT_FALSE(screen.activeInHierarchy());
        }
    }
}
