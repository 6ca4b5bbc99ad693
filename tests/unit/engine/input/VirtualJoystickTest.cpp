/*
 * Drives a VirtualJoystick through input events and frames and checks the axes it reports. Its
 * value can come from an override, a dragging finger, the gamepad stick or keys, and the tests fix
 * which one wins. The fixture places the stick and a button on the shared UI test canvas, and the
 * tests then press, move and release pointers. They also follow the base and knob positions while
 * a drag lasts and after it ends.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/VirtualJoystick.h"
#include "unit/engine/ui/UiTestScene.h"

using engine::Key;
using engine::Vec2;
using engine::VirtualJoystick;

namespace {

// A joystick over the lower left of the canvas, radius 100, with a button inside its area.
class VirtualJoystickTest : public UiTestScene {
protected:
    // Centre of the stick's rect. With a size of 600 by 400 it covers x from -900 to -300 and y
    // from -500 to -100, which takes in the button at (-400, -200).
    static constexpr Vec2 kArea{-600.0f, -300.0f};

    void SetUp() override {
        UiTestScene::SetUp();
        engine::GameObject* o = scene.createObject("joystick", canvas);
        o->setLocalPosition(kArea);
        stick = o->addComponent<VirtualJoystick>();
        stick->size = {600.0f, 400.0f};
        stick->radius = 100.0f;
        addButton("skill", nullptr, {-400.0f, -200.0f}, {80.0f, 80.0f}, 1);
        frame();
    }
    // Also ties isDragging to the axes: it must be true exactly when the expected value is not
    // zero, whichever source supplied it.
    void expectAxes(Vec2 expected, const char* what) {
        EXPECT_NEAR(stick->horizontal(), expected.x, 1e-4f) << what;
        EXPECT_NEAR(stick->vertical(), expected.y, 1e-4f) << what;
        EXPECT_EQ(stick->isDragging(), expected != Vec2{}) << what;
    }

    VirtualJoystick* stick = nullptr;
};

}  // namespace

TEST_F(VirtualJoystickTest, TheFirstActiveSourceWinsAndStaysInTheUnitDisc) {
    struct Case {
        const char* name;
        std::optional<Vec2> override;
        Vec2 gamepad;
        bool right, up;
        Vec2 expected;
    };
    const float d = 0.70710678f;
    // The rescaled case implies a dead zone of 0.15: (0.575 - 0.15) / 0.85 = 0.5. Clamping keeps
    // the direction, so (3, 4) of length 5 becomes (0.6, 0.8). An override of zero is still an
    // override and silences the gamepad, unlike nullopt, which lets the other sources through.
    const Case cases[] = {
        {"nothing", std::nullopt, {}, false, false, {}},
        {"keys, normalised", std::nullopt, {}, true, true, {d, d}},
        {"stick inside the dead zone gives way to keys",
         std::nullopt,
         {0.1f, 0.0f},
         true,
         false,
         {1.0f, 0.0f}},
        {"stick rescaled past the dead zone", std::nullopt, {0.0f, 0.575f}, true, false, {0.0f, 0.5f}},
        {"stick clamped", std::nullopt, {2.0f, 0.0f}, false, false, {1.0f, 0.0f}},
        {"override beats everything", Vec2{0.0f, -0.5f}, {1.0f, 0.0f}, true, true, {0.0f, -0.5f}},
        {"override clamped", Vec2{3.0f, 4.0f}, {}, false, false, {0.6f, 0.8f}},
        {"override at rest", Vec2{}, {1.0f, 0.0f}, false, false, {}},
    };
    engine::Input& input = scene.input();
    for (const Case& c : cases) {
        input.beginFrame();
        input.setJoystickOverride(c.override);
        input.setGamepadStick(c.gamepad);
        // The keys are released explicitly because one Input serves all the cases, and a key left
        // down would leak into the next.
        c.right ? input.keyDown(Key::D) : input.keyUp(Key::D);
        c.up ? input.keyDown(Key::W) : input.keyUp(Key::W);
        frame();
        expectAxes(c.expected, c.name);
    }
}

TEST_F(VirtualJoystickTest, APointerDragFloatsTheBaseWhereItWentDown) {
    Vec2 down = kArea + Vec2{-100.0f, -50.0f};
    press(down);
    EXPECT_TRUE(stick->isHeldByPointer());
    expectAxes({}, "just pressed");
    // Deflection is distance over radius, measured from where the finger landed: 50 / 100 = 0.5.
    moveTo(down + Vec2{50.0f, 0.0f});
    expectAxes({0.5f, 0.0f}, "half way");
    scene.input().setGamepadStick({0.0f, 1.0f});  // the finger still wins
    moveTo(down + Vec2{0.0f, -300.0f});
    expectAxes({0.0f, -1.0f}, "clamped");
    // Must be cleared before the release, or the gamepad would take over once the finger is gone
    // and the axes would not read zero.
    scene.input().setGamepadStick({});
    release(down);
    EXPECT_FALSE(stick->isHeldByPointer());
    expectAxes({}, "released");
}

TEST_F(VirtualJoystickTest, PressesElsewhereOrOnButtonsAboveItDoNotDrag) {
    // The first point is on the button inside the stick's area, the second outside the area. The
    // move of 50 would show as a deflection if either press had been taken.
    for (Vec2 at : {Vec2{-400.0f, -200.0f}, Vec2{600.0f, 300.0f}}) {
        press(at);
        moveTo(at + Vec2{50.0f, 0.0f});
        EXPECT_FALSE(stick->isDragging()) << at.x;
        release(at);
    }
    stick->floating = false;  // a fixed base: deflection counts from the rect's centre
    // No move is needed this time: the press itself is 50 from the centre and deflects the stick
    // at once.
    press(kArea + Vec2{50.0f, 0.0f});
    expectAxes({0.5f, 0.0f}, "fixed base");
}

TEST_F(VirtualJoystickTest, ItFollowsTheFirstFingerOnItWhileASecondPressesAButton) {
    engine::Input& input = scene.input();
    const Vec2 first = kArea + Vec2{100.0f, 0.0f};
    input.beginFrame();
    input.pointerDown(7, first);
    frame();
    // A second finger on the stick's area takes nothing over; a third presses the button.
    input.beginFrame();
    input.pointerDown(8, kArea + Vec2{-200.0f, 100.0f});
    // This move would pull the stick fully left if the second finger were followed; the expected
    // axes contain only the first finger's 50 upwards.
    input.pointerMove(8, kArea + Vec2{-300.0f, 100.0f});
    input.pointerDown(9, {-400.0f, -200.0f});
    input.pointerMove(7, first + Vec2{0.0f, 50.0f});
    frame();
    expectAxes({0.0f, 0.5f}, "first finger");
    input.beginFrame();
    input.pointerUp(9, {-400.0f, -200.0f});
    // Lifting another finger that is on the stick's area must not end the drag, which belongs to
    // pointer 7.
    input.pointerUp(8, kArea);
    frame();
    EXPECT_EQ(clicks, std::vector<int>{1});
    expectAxes({0.0f, 0.5f}, "other fingers let go");
    input.beginFrame();
    input.pointerUp(7, first);
    frame();
    expectAxes({}, "first finger let go");
    EXPECT_FALSE(stick->isHeldByPointer());
}

TEST_F(VirtualJoystickTest, ALetGoStickGlidesBackToItsRestPlace) {
    stick->restPoint = Vec2{-200.0f, -100.0f};
    stick->returnSeconds = 0.25f;
    // restPoint counts from the centre of the rect, so the area's centre is added to get the
    // canvas position.
    const Vec2 rest = kArea + Vec2{-200.0f, -100.0f};
    EXPECT_EQ(stick->baseCenter(), rest);
    const Vec2 down = kArea + Vec2{150.0f, 120.0f};
    press(down);
    EXPECT_EQ(stick->baseCenter(), down) << "appears under the finger";
    // Three times the radius, so the knob is held at 100 from the base, and the base itself does
    // not follow the finger.
    moveTo(down + Vec2{300.0f, 0.0f});
    EXPECT_EQ(stick->knobCenter(), (down + Vec2{100.0f, 0.0f})) << "the knob stays on the rim";
    release(down + Vec2{300.0f, 0.0f});
    expectAxes({}, "released");
    EXPECT_EQ(stick->baseCenter(), down) << "where it was let go";
    frame();
    const Vec2 halfway = stick->baseCenter();
    EXPECT_GT((halfway - rest).length(), 10.0f) << "still on its way";
    EXPECT_LT((halfway - rest).length(), (down - rest).length());
    for (int i = 0; i < 15; ++i)
        frame();
    // Exact equality: the glide has to finish on the rest place, not merely come close to it.
    EXPECT_EQ(stick->baseCenter(), rest);
    EXPECT_EQ(stick->knobCenter(), rest);
}
