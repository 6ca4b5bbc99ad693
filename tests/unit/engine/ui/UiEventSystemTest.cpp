/*
 * Exercises pointer handling from raw input to button clicks: which widget lies under a point,
 * which button takes a press, and when a release becomes a click. Input is fed to the scene and a
 * frame is run, after which the tests read the recorded click arguments, the buttons' tints or the
 * press targets. Some tests call the hit test directly, without running a frame. Since clicks pile
 * up in one list, tests with several steps clear it in between.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

class UiEventSystemTest : public UiTestScene {};

}  // namespace

TEST_F(UiEventSystemTest, AFullScreenOverlayBlocksUnlessSomethingLetsThePointerThrough) {
    struct Case {
        const char* name;
        // Applied to the overlay after it is built and before the click, so each case differs from
        // a plain visible overlay in one respect.
        std::function<void(Image&)> change;
        // True when the click is expected to get past the overlay to the button.
        bool clicks;
    };
    const Case cases[] = {
        {"visible overlay", [](Image&) {}, false},
        {"transparent colour still blocks", [](Image& o) { o.color.a = 0.0f; }, false},
        {"group blocks no raycasts",
         [](Image& o) { o.gameObject().addComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
        {"group faded out", [](Image& o) { o.gameObject().addComponent<CanvasGroup>()->alpha = 0.0f; }, true},
        {"inactive", [](Image& o) { o.gameObject().setActive(false); }, true},
        {"not a raycast target", [](Image& o) { o.raycastTarget = false; }, true},
        {"disabled", [](Image& o) { o.setEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        clicks.clear();
        // Button and overlay live under a screen of their own, so destroying it removes both. The
        // button is created first, which puts the overlay above it.
        GameObject* screen = scene.createObject("screen", canvas);
        Button* button = addButton("ok", screen, {0.0f, 0.0f}, {200.0f, 80.0f}, 7);
        Image* overlay = addImage("overlay", screen, {}, {1920.0f, 1080.0f});
        c.change(*overlay);
        clickCentreOf(button->gameObject());
        EXPECT_EQ(clicks, c.clicks ? std::vector<int>{7} : std::vector<int>{}) << c.name;
        screen->destroy();
        // Gives the scene a frame after the destroy, so the old overlay cannot block the next
        // case's button.
        frame();
    }
}

// Starts with two overlapping canvases of equal order, where the later one wins, then changes one
// property at a time to see which widget the origin hits.
TEST_F(UiEventSystemTest, LaterCanvasesAndHigherSortingOrdersAreOnTop) {
    Image* base = addImage("base", nullptr, {}, {400.0f, 400.0f});
    // Created without a parent, so its canvas stands beside the fixture's canvas rather than
    // inside it.
    GameObject* other = scene.createObject("other");
    auto* otherCanvas = other->addComponent<engine::Canvas>();
    Image* top = addImage("top", other, {}, {400.0f, 400.0f});
    EXPECT_EQ(hit({}), &top->gameObject());
    otherCanvas->sortingOrder = -1;
    EXPECT_EQ(hit({}), &base->gameObject());
    // Back to 0, where this canvas would win again, so the miss that follows can only come from
    // worldSpace.
    otherCanvas->sortingOrder = 0;
    otherCanvas->worldSpace = true;  // drawn with the world, never under the pointer
    EXPECT_EQ(hit({}), &base->gameObject());
    // A canvas inside another is part of it, whatever its own order; a disabled one hides its widgets.
    otherCanvas->worldSpace = false;
    GameObject* inner = scene.createObject("inner", other);
    auto* innerCanvas = inner->addComponent<engine::Canvas>();
    // An order of -5 would put the badge beneath both other images if it counted, yet the badge is
    // still hit.
    innerCanvas->sortingOrder = -5;
    Image* innerImage = addImage("badge", inner, {}, {100.0f, 100.0f});
    EXPECT_EQ(hit({}), &innerImage->gameObject());
    // The hit falls through to the image of the enclosing canvas, which is itself still enabled.
    innerCanvas->setEnabled(false);
    EXPECT_EQ(hit({}), &top->gameObject());
}

TEST_F(UiEventSystemTest, HitAreasFollowPivotScaleAndParents) {
    GameObject* panel = scene.createObject("panel", canvas);
    panel->setLocalPosition(Vec2{300.0f, 0.0f});
    // Doubles the icon from 100x50 to 200x100 units on the canvas.
    panel->setLocalScale({2.0f, 2.0f, 1.0f});
    Image* icon = addImage("icon", panel, {}, {100.0f, 50.0f});
    icon->pivot = {0.0f, 0.0f};  // spans 300..500 x 0..100 on the canvas
    struct Case {
        Vec2 at;
        bool hits;
    };
    // The points lie one unit inside or outside an edge, so a slip in pivot or scale changes an
    // answer.
    for (const Case& c :
         {Case{{301.0f, 1.0f}, true}, Case{{499.0f, 99.0f}, true}, Case{{299.0f, 50.0f}, false},
          Case{{400.0f, -1.0f}, false}, Case{{400.0f, 101.0f}, false}})
        EXPECT_EQ(hit(c.at) == &icon->gameObject(), c.hits) << c.at.x << "," << c.at.y;
    // With the pivot in the corner, the centre is not the object's position: 300 + 200 / 2 = 400
    // and 0 + 100 / 2 = 50.
    EXPECT_EQ(engine::UiEventSystem::canvasCenterOf(icon->gameObject()), (Vec2{400.0f, 50.0f}));
}

TEST_F(UiEventSystemTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    Button* a = addButton("a", nullptr, {-300.0f, 0.0f}, {200.0f, 80.0f}, 1);
    Button* b = addButton("b", nullptr, {300.0f, 0.0f}, {200.0f, 80.0f}, 2);
    // The label is a child lying over the middle of button a. A press on it must still count as a
    // press on the button.
    auto* label = scene.createObject("label", &a->gameObject())->addComponent<engine::Text>();
    label->size = {100.0f, 40.0f};
    (void)b;
    struct Case {
        const char* name;
        Vec2 down, up;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"same button", {-300.0f, 0.0f}, {-250.0f, 10.0f}, {1}},
        {"its label child", {-300.0f, 5.0f}, {-300.0f, 5.0f}, {1}},
        {"released on another button", {-300.0f, 0.0f}, {300.0f, 0.0f}, {}},
        {"pressed elsewhere", {0.0f, 0.0f}, {300.0f, 0.0f}, {}},
        {"released beside it", {300.0f, 0.0f}, {300.0f, 100.0f}, {}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        // Press and release fall in separate frames here; the end of the test covers both arriving
        // in one.
        press(c.down);
        release(c.up);
        EXPECT_EQ(clicks, c.expected) << c.name;
    }
    clicks.clear();
    // Feeds the input by hand because press and release each run a frame of their own.
    scene.input().beginFrame();
    scene.input().pointerDown({300.0f, 0.0f});
    scene.input().pointerUp({300.0f, 0.0f});
    frame();
    EXPECT_EQ(clicks, std::vector<int>{2}) << "press and release in one frame";
}

// Covers a button's own interactable flag and that of a CanvasGroup above it. Either one set to
// false stops the click, and setting it back is enough to restore it.
TEST_F(UiEventSystemTest, ButtonsThatCannotInteractNeitherClickNorLookPressed) {
    Button* button = addButton("ok", nullptr, {}, {200.0f, 80.0f}, 3);
    Image* look = button->gameObject().getComponent<Image>();
    press({});
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(look->stateTint, Button::kPressedTint);
    release({});
    // The click and the return to the untinted look both happen in the frame of the release.
    EXPECT_EQ(look->stateTint, engine::Color::white());
    EXPECT_EQ(clicks, std::vector<int>{3});

    clicks.clear();
    button->interactable = false;
    tap({});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(look->stateTint, Button::kDisabledTint);
    button->interactable = true;
    // Sits on the canvas, not on the button, so the flag has to be found through the ancestors.
    // The button's own flag is true again by now, which leaves the group as the sole reason for
    // the missing click.
    auto* group = canvas->addComponent<CanvasGroup>();
    group->interactable = false;
    tap({});
    EXPECT_TRUE(clicks.empty());
    group->interactable = true;
    tap({});
    EXPECT_EQ(clicks, std::vector<int>{3});
    EXPECT_EQ(look->stateTint, engine::Color::white());
}

TEST_F(UiEventSystemTest, ButtonsThatGoAwayWhileHeldDoNotClick) {
    Button* hidden = addButton("hidden", nullptr, {-300.0f, 0.0f}, {200.0f, 80.0f}, 1);
    Button* gone = addButton("gone", nullptr, {300.0f, 0.0f}, {200.0f, 80.0f}, 2);
    press({-300.0f, 0.0f});
    hidden->gameObject().setActive(false);
    // No frame has run since setActive, so the pressed state must end at once rather than at the
    // next update.
    EXPECT_FALSE(hidden->isPressed());
    release({-300.0f, 0.0f});
    press({300.0f, 0.0f});
    gone->gameObject().destroy();
    // The button is destroyed and a frame passes before the finger lifts, so the release must cope
    // with a press target that no longer exists. The pointer `gone` must not be used from here on.
    frame();
    release({300.0f, 0.0f});
    EXPECT_TRUE(clicks.empty());
}

// Without an Image the button's own size is the hit area. Until that is set, a tap on its position
// finds nothing.
TEST_F(UiEventSystemTest, AButtonWithoutAGraphicTakesThePointerOnItsOwnSize) {
    GameObject* o = scene.createObject("bare", canvas);
    auto* button = o->addComponent<Button>();
    // Wired by hand, since addButton would also add the Image this test has to do without.
    button->onClick = [this](int arg) { clicks.push_back(arg); };
    button->argument = 9;
    tap({});
    EXPECT_TRUE(clicks.empty());
    button->size = {100.0f, 100.0f};
    clickCentreOf(*o);
    EXPECT_EQ(clicks, std::vector<int>{9});
}

// Finger 1 holds the pad throughout while finger 2 presses and releases the button. Each id keeps
// its own press target, so one finger's events do not disturb the other's.
TEST_F(UiEventSystemTest, ASecondFingerClicksWhileTheFirstIsHeldElsewhere) {
    Button* button = addButton("ok", nullptr, {400.0f, 0.0f}, {200.0f, 80.0f}, 3);
    Image* pad = addImage("pad", nullptr, {-400.0f, 0.0f}, {300.0f, 300.0f});
    engine::Input& input = scene.input();
    input.beginFrame();
    input.pointerDown(1, {-400.0f, 0.0f});
    frame();
    input.beginFrame();
    input.pointerDown(2, {400.0f, 0.0f});
    input.pointerMove(1, {-350.0f, 0.0f});
    frame();
    EXPECT_EQ(scene.ui().pressTargetOf(1), &pad->gameObject());
    EXPECT_EQ(scene.ui().pressTargetOf(2), &button->gameObject());
    input.beginFrame();
    input.pointerUp(2, {400.0f, 0.0f});
    frame();
    EXPECT_EQ(clicks, std::vector<int>{3});

    // The first finger's release over the button is no click: it went down elsewhere.
    input.beginFrame();
    input.pointerMove(1, {400.0f, 0.0f});
    input.pointerUp(1, {400.0f, 0.0f});
    frame();
    EXPECT_EQ(clicks, std::vector<int>{3});
    // The target stays the object first pressed, even though the finger was over the button when
    // it went up. It is forgotten one frame later.
    EXPECT_EQ(scene.ui().pressTargetOf(1), &pad->gameObject()) << "still known in the frame it went up";
    input.beginFrame();
    frame();
    EXPECT_EQ(scene.ui().pressTargetOf(1), nullptr);
}
