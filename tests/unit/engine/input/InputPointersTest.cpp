/*
 * Feeds pointer events straight into Input and checks the state kept for each finger and for the
 * primary pointer. Events between two beginFrame calls belong to one frame: pressed and released
 * last for that frame, while held and position carry over. The calls without an id read or drive
 * the primary pointer, which the mouse shares.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"

using engine::Input;
using engine::Vec2;

namespace {

constexpr int64_t kFinger1 = 11;
constexpr int64_t kFinger2 = 22;

// Lets a position stand inside the EXPECT macros, where the comma of a bare braced list would
// split the argument.
constexpr Vec2 at(float x, float y) {
    return {x, y};
}

}  // namespace

TEST(InputPointers, EachFingerKeepsItsOwnStateAndTheFirstDownIsThePrimary) {
    Input input;
    input.pointerDown(kFinger1, {-500, 0});
    input.pointerDown(kFinger2, {500, 0});
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_EQ(input.pointers()[0].id, kFinger1);
    EXPECT_TRUE(input.wasPointerPressed());
    EXPECT_EQ(input.pointerPressPosition(), at(-500, 0)) << "the second finger is no primary";

    input.beginFrame();
    input.pointerMove(kFinger2, {600, 10});
    input.pointerMove(kFinger1, {-450, 0});
    EXPECT_EQ(input.findPointer(kFinger2)->position, at(600, 10));
    EXPECT_FALSE(input.findPointer(kFinger2)->pressed);
    EXPECT_EQ(input.pointerPosition(), at(-450, 0));

    input.pointerUp(kFinger2, {600, 10});
    EXPECT_TRUE(input.isPointerHeld()) << "the primary finger is still down";
    EXPECT_FALSE(input.wasPointerReleased());
    // A lifted finger stays listed for the rest of its frame so that readers can still see the
    // release; beginFrame then drops it.
    EXPECT_TRUE(input.findPointer(kFinger2)->released);

    input.beginFrame();
    EXPECT_EQ(input.findPointer(kFinger2), nullptr) << "forgotten the frame after it went up";
    input.pointerUp(kFinger1, {-450, 0});
    EXPECT_TRUE(input.wasPointerReleased());
    EXPECT_FALSE(input.isPointerHeld());

    // A finger that lands while none is held becomes the primary.
    input.beginFrame();
    input.pointerDown(kFinger2, {100, 100});
    EXPECT_TRUE(input.wasPointerPressed());
    EXPECT_EQ(input.pointerPosition(), at(100, 100));
}

TEST(InputPointers, ATapWithinOneFrameAndReleaseAllAndTheLimit) {
    Input input;
    input.pointerDown(kFinger1, {1, 1});
    input.pointerUp(kFinger1, {2, 2});
    const engine::Pointer* tap = input.findPointer(kFinger1);
    ASSERT_NE(tap, nullptr);
    // Both edges must survive when press and release arrive in the same frame, or a quick tap
    // would be lost.
    EXPECT_TRUE(tap->pressed && tap->released && !tap->held);
    EXPECT_EQ(tap->pressPosition, at(1, 1));

    input.beginFrame();
    // Offers two fingers more than the limit; the surplus is ignored rather than pushing out those
    // already down.
    for (int64_t id = 0; id < static_cast<int64_t>(Input::kMaxPointers) + 2; ++id)
        input.pointerDown(id, {static_cast<float>(id), 0});
    EXPECT_EQ(input.pointers().size(), Input::kMaxPointers);
    input.releaseAll();
    for (const engine::Pointer& p : input.pointers())
        EXPECT_TRUE(p.released && !p.held) << p.id;
    EXPECT_FALSE(input.isPointerHeld());

    // The mouse goes through the single-pointer calls; hovering moves the primary position.
    input.beginFrame();
    input.pointerMove({30, 40});
    // Hovering changes the position without creating a pointer; an entry appears only with the
    // press.
    EXPECT_TRUE(input.pointers().empty());
    EXPECT_EQ(input.pointerPosition(), at(30, 40));
    input.pointerDown({30, 40});
    EXPECT_EQ(input.pointers()[0].id, Input::kMousePointer);
}
