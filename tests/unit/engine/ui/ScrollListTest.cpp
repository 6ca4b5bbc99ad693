/*
 * Drives a scroll list by calls, dragging and the wheel, and checks the offset, the content's
 * position and which item gets the pointer. The fixture builds the list and its buttons on top of
 * the UI test scene and runs one frame before a test starts. Each button records its index in
 * `clicks` when clicked. Positions are in canvas units with y pointing up, so scrolling further
 * moves the content up.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/ScrollList.h"

using engine::GameObject;
using engine::ScrollList;
using engine::Vec2;

namespace {

// A 400x300 viewport at the canvas centre with ten 100-high buttons stacked from its top.
class ScrollListTest : public UiTestScene {
protected:
    // Half the viewport's height: the content's local y when the offset is 0.
    static constexpr float kTop = 150.0f;

    void SetUp() override {
        // The base set-up has to come first, since the lines below use its scene and canvas.
        UiTestScene::SetUp();
        GameObject* viewport = scene.createObject("list", canvas);
        list = viewport->addComponent<ScrollList>();
        list->size = {400.0f, 300.0f};
        content = scene.createObject("content", viewport);
        list->content = content;
        // Item i is centred 50 + 100 * i below the content's origin, so item 0 starts right at the
        // top and the ten reach down to 1000.
        for (int i = 0; i < 10; ++i)
            items.push_back(addButton("item" + std::to_string(i), content, {0.0f, -50.0f - 100.0f * i},
                                      {400.0f, 100.0f}, i));
        frame();
    }
    float contentY() const { return content->localPosition().y; }

    ScrollList* list = nullptr;
    GameObject* content = nullptr;
    std::vector<engine::Button*> items;
};

}  // namespace

TEST_F(ScrollListTest, OffsetsClampToTheContentBeyondTheViewport) {
    // 1000 of content less the 300 in view.
    EXPECT_FLOAT_EQ(list->maxScrollOffset(), 700.0f);
    struct Case {
        float asked, offset;
    };
    for (const Case& c : {Case{250.0f, 250.0f}, Case{5000.0f, 700.0f}, Case{-20.0f, 0.0f}}) {
        list->scrollTo(c.asked);
        EXPECT_FLOAT_EQ(list->scrollOffset(), c.offset) << c.asked;
        EXPECT_FLOAT_EQ(contentY(), kTop + c.offset) << c.asked;
    }
    // A height set by hand takes the place of the one measured from the items: 500 - 300 = 200.
    list->contentHeight = 500.0f;
    list->scrollTo(5000.0f);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 200.0f);
    list->contentHeight = 0.0f;
    list->scrollTo(700.0f);
    list->scrollToTop();
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);
    EXPECT_FLOAT_EQ(contentY(), kTop);
}

TEST_F(ScrollListTest, ShrinkingContentPullsTheOffsetBackInRange) {
    list->scrollTo(700.0f);
    for (int i = 5; i < 10; ++i)
        items[i]->gameObject().setActive(false);
    // No scroll call is made: the frame alone must notice that five items, 500 high, are left and
    // lower the offset from 700 to 200.
    frame();
    EXPECT_FLOAT_EQ(list->scrollOffset(), 200.0f);
}

TEST_F(ScrollListTest, DraggingScrollsAndCancelsThePressedItem) {
    // Item 0 spans y 50 to 150 at offset 0, so this lands on its centre.
    press({0.0f, 100.0f});
    EXPECT_TRUE(items[0]->isPressed());
    moveTo({0.0f, 105.0f});  // within the threshold: still a press
    EXPECT_TRUE(items[0]->isPressed());
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);
    moveTo({0.0f, 160.0f});
    EXPECT_FALSE(items[0]->isPressed());
    // Once the drag starts, the offset follows the whole way from the press, 160 - 100, including
    // the part within the threshold.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 60.0f);
    moveTo({0.0f, 5000.0f});
    release({0.0f, 5000.0f});
    EXPECT_FLOAT_EQ(list->scrollOffset(), 700.0f);
    // The drag took the press away from item 0, so letting go clicks nothing.
    EXPECT_TRUE(clicks.empty());
    // Now item 8 sits at the viewport's centre; taps still click.
    tap({0.0f, 0.0f});
    // Its centre is at 150 + 700 - 850 = 0.
    EXPECT_EQ(clicks, std::vector<int>{8});
}

TEST_F(ScrollListTest, TheWheelScrollsTheListUnderThePointer) {
    scene.input().beginFrame();
    scene.input().pointerMove({0.0f, 0.0f});
    scene.input().wheel(-2.0f);
    frame();
    EXPECT_FLOAT_EQ(list->scrollOffset(), 2.0f * list->wheelStep);
    scene.input().beginFrame();
    // The list reaches only from x -200 to 200, so this turn of the wheel must leave the offset
    // alone.
    scene.input().pointerMove({800.0f, 0.0f});  // outside the list
    scene.input().wheel(-2.0f);
    frame();
    EXPECT_FLOAT_EQ(list->scrollOffset(), 2.0f * list->wheelStep);
}

TEST_F(ScrollListTest, ItemsOutsideTheViewportTakeNoPointer) {
    // Item 3 hangs at y -300..-400, below the viewport's bottom at -150.
    EXPECT_EQ(hit({0.0f, -350.0f}), nullptr);
    EXPECT_EQ(hit({0.0f, 100.0f}), &items[0]->gameObject());
    // Still 10 above the viewport's bottom edge, within item 2, which spans y -50 to -150.
    EXPECT_EQ(hit({0.0f, -140.0f}), &items[2]->gameObject());
}
