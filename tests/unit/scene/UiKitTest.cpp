/*
 * Builds labels and star rows with the UI kit in an empty scene and reads back the objects it
 * made. The cases cover a label with its fields given, a label left to its defaults, and rows of
 * one to three stars with their hollow counterparts. The art library is shared by the whole suite,
 * while the scene, kit and root object are new for each test.
 */
#include "scene/layout/UiKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/ShownWithAny.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"

using engine::GameObject;
using engine::Text;
using engine::Vec2;
using scene::UiKit;

namespace {

// The order of the members matters: `kit` is built from `scene` and the art library, and `root` is
// created in `scene`. The library has to exist before a fixture is constructed, which the suite's
// set-up ensures.
class UiKitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { art = std::make_unique<scene::ArtLibrary>(); }
    static void TearDownTestSuite() { art.reset(); }

    static Vec2 placeOf(const GameObject& o) { return {o.localPosition().x, o.localPosition().y}; }

    engine::Scene scene;
    UiKit kit{scene, *art};
    GameObject* root = scene.createObject("root");

    static std::unique_ptr<scene::ArtLibrary> art;
};

std::unique_ptr<scene::ArtLibrary> UiKitTest::art;

TEST_F(UiKitTest, ALabelTakesEachFieldWhereItIsNamed) {
    const engine::Color teal = engine::Color::hex(0x208080);
    Text* t = kit.label(root, {.name = "caption",
                               .text = "武学",
                               .fontSize = 44,
                               .at = {-30, 12},
                               .box = {240, 60},
                               .color = teal});
    EXPECT_EQ(t->gameObject().name(), "caption");
    EXPECT_EQ(t->gameObject().parent(), root);
    EXPECT_EQ(t->text, "武学");
    EXPECT_EQ(t->fontSize, 44);
    EXPECT_EQ(placeOf(t->gameObject()), (Vec2{-30, 12}));
    EXPECT_EQ(t->size, (Vec2{240, 60}));
    EXPECT_EQ(t->color, teal);
    EXPECT_FALSE(t->raycastTarget) << "a label must not swallow presses meant for what lies under it";
}

TEST_F(UiKitTest, ALabelLeftToItsDefaultsIsAWhiteUnwrappedTextAtItsParentsOrigin) {
    UiKit::LabelDef bare;
    bare.name = "bare";
    Text* t = kit.label(root, bare);
    EXPECT_EQ(t->text, "");
    // Compared with a fresh `Text` and not with a number, so the test still holds if the engine's
    // default size changes.
    EXPECT_EQ(t->fontSize, Text{}.fontSize);
    EXPECT_EQ(placeOf(t->gameObject()), (Vec2{}));
    EXPECT_EQ(t->size, (Vec2{}));
    EXPECT_EQ(t->color, engine::Color::white());
}

TEST_F(UiKitTest, AStarRowIsCentredOnItsPlaceWithHollowStarsUnderEveryMark) {
    struct Case {
        size_t count;
        Vec2 at;
        float step;
        // Expected x of each star, worked out by hand. Star i lies at at.x + (i - (count - 1) / 2)
        // * step: three stars about 100 with a step of 25 give 75, 100 and 125, and two about 0
        // with a step of 30 give -15 and 15.
        std::vector<float> xs;
    };
    const Case cases[] = {
        {1, {40, -8}, 30.0f, {40}},
        {2, {0, 5}, 30.0f, {-15, 15}},
        {3, {100, 0}, 25.0f, {75, 100, 125}},
    };
    for (const Case& c : cases) {
        // Each case gets its own row, and the hollow stars are looked up from that row, so those
        // of an earlier case are not found by mistake.
        GameObject* row = scene.createObject("row", root);
        const std::vector<GameObject*> marks = kit.starRow(row, {.count = c.count,
                                                                 .at = c.at,
                                                                 .step = c.step,
                                                                 .fontSize = 28,
                                                                 .box = {32, 34},
                                                                 .edge = scene::Palette::ink,
                                                                 .edgeWidth = 3.0f,
                                                                 .prefix = "mark"});
        // This and the size checks below are assertions that end the test, because the loop
        // indexes all three lists up to `count`.
        ASSERT_EQ(marks.size(), c.count);
        GameObject* hollow = row->find("mark_empty");
        ASSERT_NE(hollow, nullptr);
        const auto* shown = hollow->getComponent<engine::ShownWithAny>();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->watched.size(), c.count);
        ASSERT_EQ(shown->parts.size(), c.count);
        for (size_t i = 0; i < c.count; ++i) {
            SCOPED_TRACE("count " + std::to_string(c.count) + ", star " + std::to_string(i));
            EXPECT_EQ(marks[i]->name(), "mark" + std::to_string(i));
            EXPECT_EQ(marks[i]->parent(), row);
            EXPECT_EQ(placeOf(*marks[i]), (Vec2{c.xs[i], c.at.y}));
            // The hollow stars watch the marks in the same order, so entry i of `watched` and of
            // `parts` belongs to mark i.
            EXPECT_EQ(shown->watched[i].get(), marks[i]);
            EXPECT_EQ(placeOf(*shown->parts[i]), placeOf(*marks[i])) << "a hollow star lies under its mark";
            const Text* mark = marks[i]->getComponent<Text>();
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->text, "★");
            EXPECT_EQ(mark->fontSize, 28);
            EXPECT_EQ(mark->size, (Vec2{32, 34}));
            EXPECT_EQ(mark->outline, scene::Palette::ink);
            EXPECT_EQ(mark->outlineWidth, 3.0f);
        }
    }
}

}  // namespace
