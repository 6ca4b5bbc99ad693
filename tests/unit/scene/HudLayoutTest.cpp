/*
 * Checks the battle HUD's layout and touch steering by running a real battle and measuring what is
 * drawn. The fixture starts the battle, hides the screens under the canvas and refreshes the skill
 * bar before each test body. The layout tests then reduce objects to rectangles in canvas
 * coordinates and compare them with the safe area and with one another. The input tests feed
 * pointer events one frame at a time and read the joystick, the hero's position or the pause
 * screen. Changes to skills or canvas shape are followed by two frames before anything is
 * measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/SpRole.h"
#include "core/SkillIndex.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "scene/battle/SkillBarGrid.h"
#include "scene/layout/SafeArea.h"
#include "skills/ImgGameSkill.h"
#include "skills/SkillManager.h"
#include "unit/engine/ui/GraphicBounds.h"
#include "unit/support/BattleHarness.h"

using engine::Rect;
using engine::Vec2;
using scene::SafeArea;

namespace {

// The smallest rectangle holding both. An empty one is passed over instead of merged, since its
// corner would otherwise stretch the result towards a place where nothing is drawn. Example: (0,
// 0) 10x10 with (20, 5) 10x10 gives (0, 0) 30x15.
Rect unite(const Rect& a, const Rect& b) {
    if (engine::RaycastTarget::isEmpty(a)) return b;
    if (engine::RaycastTarget::isEmpty(b)) return a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from x 0
// to 10 and one from x 10 to 20 give false. Neighbouring cells may therefore touch.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What the object shows: the bounds of every active graphic in it, the joystick's input area aside.
Rect drawnRect(const engine::GameObject& o) {
    // Stays empty for an inactive object or one that draws nothing, so callers have to activate an
    // object before measuring it.
    Rect out;
    if (!o.activeInHierarchy()) return out;
    const auto* g = o.getComponent<engine::Graphic>();
    // The joystick's own graphic spans the left half of the canvas, as the shape test checks, and
    // would count as overlapping whatever lies there. Its children are still measured below.
    if (g && g->enabled() && !o.getComponent<engine::VirtualJoystick>()) out = ui_test::boundsOnCanvas(*g);
    for (const engine::GameObject* child : o.children())
        if (child->activeInHierarchy()) out = unite(out, drawnRect(*child));
    return out;
}

// Corner and size for failure messages, such as "(10, 20) 30x40".
std::string print(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") " << r.w << "x" << r.h;
    return out.str();
}

class HudLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle.startBattle(0, true);
        hud = battle.game().gameObject().findChild("hud");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use hud without
        // checking it again.
        ASSERT_NE(hud, nullptr);
        // The start-up screens above the battle go, as a player passes them.
        for (engine::GameObject* screen : battle.find("Canvas")->children())
            screen->setActive(false);
        // Refreshes the skill bar from the skills held; the frames after it run before any test
        // reads positions.
        battle.game().dealGameSkUI();
        battle.frames(2);
    }

    // Every skill one battle can hold: the ten attack skills and the nine base skills.
    void learnEverySkill() {
        SkillManager& skills = *SkillManager::Instance();
        // Both loops include their last index. The remainder varies the second argument from skill
        // to skill, so the bar is not filled from one uniform set of data.
        for (int i = SkillIndex::kSword; i <= SkillIndex::kTouchingOrb; ++i)
            skills.addGameSkillList(skills.getSkillAtkData(i, i % 5));
        for (int i = SkillIndex::kFirstBase; i <= SkillIndex::kLastBase; ++i)
            skills.addGameSkillList(skills.getSkillBaseData(i, i % 4));
        battle.game().dealGameSkUI();
        battle.frames(2);
    }

    // The bar's entries in child order. Inactive children and those without an ImgGameSkill are
    // left out, so the size is the number of skills shown.
    std::vector<engine::GameObject*> entries() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* child : battle.game().skill_content->children())
            if (child->activeSelf() && child->getComponent<ImgGameSkill>()) out.push_back(child);
        return out;
    }

    // One frame with the input the platform would have given it.
    void frameWith(const std::function<void(engine::Input&)>& feed) {
        // The order matters: the input's new frame is opened first, the events are added to it,
        // and then the scene runs with them. A press and its release in separate calls thus land
        // in separate frames.
        engine::Input& input = battle.scene().input();
        input.beginFrame();
        feed(input);
        battle.scene().frame(engine::Time::kFixedDeltaTime);
    }

    engine::VirtualJoystick& stick() { return *battle.hero().joysk; }

    BattleHarness battle;
    // Borrowed from the battle's scene, set by SetUp and not owned here.
    engine::GameObject* hud = nullptr;
};

}  // namespace

// The shapes of phones and tablets, and one whose camera hole reaches past the side margin.
struct Shape {
    const char* name;
    engine::CanvasShape canvas;
};
// The widths go with a canvas 1080 high: 1440 / 1080 is 4:3 and 2400 / 1080 is 20:9. The last
// shape repeats the 20:9 width with a left inset of 140.
const Shape kShapes[] = {
    {"4:3", {1440.0f, {}}},
    {"16:9", {1920.0f, {}}},
    {"20:9", {2400.0f, {}}},
    {"21:9", {2520.0f, {}}},
    {"20:9 with a camera hole on the left", {2400.0f, {140.0f, 0.0f, 0.0f, 0.0f}}},
};

// One battle is carried through all the shapes, so each pass resizes the canvas and measures
// afresh. The full bar of 19 entries is the hardest case for space, and the boss's health bar is
// switched on to take up its room as well.
TEST_F(HudLayoutTest, AtEveryShapeEverySkillFitsTwoRowsClearOfTheRestInsideTheSafeArea) {
    learnEverySkill();
    battle.game().img_boss_hp->setActive(true);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const engine::CanvasShape& canvas = shape.canvas;
        battle.scene().setCanvas(canvas);
        battle.frames(2);
        const Rect safe = SafeArea::on(canvas);
        const std::vector<engine::GameObject*> bar = entries();
        ASSERT_EQ(bar.size(), 19u) << "ten attack skills and nine base skills";

        // Counts rows as distinct y values, compared exactly, so entries of one row must share the
        // very same y.
        std::set<float> rows;
        std::vector<Rect> rects;
        for (engine::GameObject* entry : bar) {
            rows.insert(entry->position().y);
            rects.push_back(drawnRect(*entry));
            EXPECT_FALSE(entry->getComponent<ImgGameSkill>()->txt_name->gameObject().activeSelf())
                << "no room for names";
        }
        EXPECT_EQ(rows.size(), canvas.width < 1920.0f ? 3u : 2u) << "three rows only where two cannot fit";
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(SafeArea::contains(canvas, rects[i])) << "entry " << i << " " << print(rects[i]);
            // Starting at i + 1 visits each pair once and never compares an entry with itself.
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(overlap(rects[i], rects[j])) << "entries " << i << " and " << j;
        }
        // Pinned to the safe area's edges: the bars on the left, the pause seal on the right.
        EXPECT_NEAR(drawnRect(*battle.game().img_hp->gameObject().parent()).x, safe.x, 0.5f);
        const Rect pause = drawnRect(*battle.find("btnPause"));
        EXPECT_NEAR(pause.x + pause.w, safe.x + safe.w, 0.5f);

        // The HUD's other parts: inside the safe area, clear of the bar and of one another.
        const Rect skillBar = drawnRect(*battle.game().skill_content);
        // Grows as the loop goes, so each part is compared with those accepted before it and every
        // pair is met once.
        std::vector<std::pair<std::string, Rect>> parts;
        for (engine::GameObject* part : hud->children()) {
            // The skill bar is skipped because it would overlap itself; its entries were checked
            // above.
            if (!part->activeSelf() || part == battle.game().skill_content.get()) continue;
            const Rect r = drawnRect(*part);
            if (engine::RaycastTarget::isEmpty(r)) continue;
            EXPECT_TRUE(SafeArea::contains(canvas, r)) << part->name() << " " << print(r);
            EXPECT_FALSE(overlap(r, skillBar)) << part->name() << " " << print(r);
            for (const auto& [name, other] : parts)
                EXPECT_FALSE(overlap(r, other)) << part->name() << " and " << name;
            parts.emplace_back(part->name(), r);
        }
        // The banner at its resting place, as the battle slides it in.
        engine::GameObject& banner = *battle.game().img_big_bo;
        // Has to come before the measuring, as drawnRect gives an empty rectangle for an inactive
        // object.
        banner.setActive(true);
        banner.setLocalPosition(engine::Vec3{424, -70, 0});
        const Rect shown = drawnRect(banner);
        EXPECT_TRUE(SafeArea::contains(canvas, shown)) << print(shown);
        EXPECT_FALSE(overlap(shown, skillBar)) << print(shown);
        EXPECT_FALSE(overlap(shown, drawnRect(*battle.game().img_boss_hp))) << print(shown);
        banner.setActive(false);

        // The idle stick is drawn inside the safe area too, and the stick takes the whole left half.
        const float reach = stick().radius + 10.0f;
        const Vec2 rest = stick().baseCenter();
        EXPECT_TRUE(SafeArea::contains(canvas, {rest.x - reach, rest.y - reach, reach * 2.0f, reach * 2.0f}));
        const Rect area = ui_test::boundsOnCanvas(stick());
        EXPECT_NEAR(area.x, canvas.left(), 0.5f);
        // Canvas x 0 is the middle, so the input area must end there.
        EXPECT_NEAR(area.x + area.w, 0.0f, 0.5f);
    }
}

TEST_F(HudLayoutTest, AFewSkillsShowTheirNamesInOneRowOfTheSameWidth) {
    const std::vector<engine::GameObject*> start = entries();
    ASSERT_FALSE(start.empty());
    for (engine::GameObject* entry : start)
        EXPECT_TRUE(entry->getComponent<ImgGameSkill>()->txt_name->gameObject().activeSelf());
    SkillManager& skills = *SkillManager::Instance();
    for (int i = SkillIndex::kBolts; i <= SkillIndex::kStrike; ++i)
        skills.addGameSkillList(skills.getSkillAtkData(i, 0));
    battle.game().dealGameSkUI();
    battle.frames(2);
    auto* grid = battle.game().skill_content->getComponent<scene::SkillBarGrid>();
    ASSERT_NE(grid, nullptr);
    const int count = grid->entryCount();
    // Ties the names to the grid's own limit instead of a fixed count, so the test holds on either
    // side of namedMost.
    EXPECT_EQ(grid->showsNames(), count <= grid->namedMost) << count;
    EXPECT_FLOAT_EQ(grid->namedCell.x * static_cast<float>(grid->namedMost),
                    grid->compactCell.x * static_cast<float>(grid->compactColumns));
    std::vector<Rect> names;
    for (engine::GameObject* entry : entries()) {
        const engine::Text* name = entry->getComponent<ImgGameSkill>()->txt_name.get();
        EXPECT_EQ(name->gameObject().activeSelf(), grid->showsNames());
        names.push_back(ui_test::boundsOnCanvas(*name));
    }
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. Hidden names
    // are not held to the rule.
    for (size_t i = 0; i + 1 < names.size(); ++i)
        EXPECT_FALSE(overlap(names[i], names[i + 1]) && grid->showsNames()) << i;
}

TEST_F(HudLayoutTest, APressOnTheLeftHalfNotOnAButtonFloatsTheStickThereAndADragSteers) {
    const Vec2 starts[] = {{-800.0f, -420.0f}, {-300.0f, 100.0f}, {-700.0f, 300.0f}};
    for (Vec2 at : starts) {
        // Taken anew for each start, since the hero has already walked during the previous drag.
        const engine::Vec3 before = battle.hero().gameObject().position();
        frameWith([&](engine::Input& in) { in.pointerDown(at); });
        EXPECT_TRUE(stick().isHeldByPointer()) << at.x << ", " << at.y;
        EXPECT_EQ(stick().baseCenter(), at);
        // The pointer is held at the same offset for 20 frames, giving the hero time to cover the
        // distance expected below.
        for (int i = 0; i < 20; ++i)
            frameWith([&](engine::Input& in) { in.pointerMove(at + Vec2{100.0f, 0.0f}); });
        EXPECT_GT(battle.hero().gameObject().position().x, before.x + 0.5f) << "walks right";
        // Lets go so that the next start begins with a free stick.
        frameWith([&](engine::Input& in) { in.pointerUp(at + Vec2{100.0f, 0.0f}); });
        EXPECT_FALSE(stick().isDragging());
    }
    // The right half, and a button on the left: no stick.
    const Vec2 pause = engine::UiEventSystem::canvasCenterOf(*battle.find("btnPause"));
    // The point at x 5 lies just right of the middle, and its drag ends at x -95 on the left half.
    // The stick must still ignore it: where the press began decides, not where the finger goes.
    for (Vec2 at : {Vec2{300.0f, -200.0f}, Vec2{5.0f, 0.0f}, pause}) {
        frameWith([&](engine::Input& in) { in.pointerDown(at); });
        frameWith([&](engine::Input& in) { in.pointerMove(at + Vec2{-100.0f, 0.0f}); });
        EXPECT_FALSE(stick().isHeldByPointer()) << at.x;
        EXPECT_FALSE(stick().isDragging()) << at.x;
        frameWith([&](engine::Input& in) { in.pointerUp(at + Vec2{-100.0f, 0.0f}); });
    }
}

// Pointer ids 1 and 2 keep the fingers apart. The first is never released, so the final check
// shows that the second finger's tap did not take the stick from it.
TEST_F(HudLayoutTest, OneFingerSteersWhileASecondPressesPause) {
    const Vec2 thumb{-600.0f, -300.0f};
    const Vec2 pause = engine::UiEventSystem::canvasCenterOf(*battle.find("btnPause"));
    frameWith([&](engine::Input& in) { in.pointerDown(1, thumb); });
    frameWith([&](engine::Input& in) { in.pointerMove(1, thumb + Vec2{0.0f, 80.0f}); });
    EXPECT_GT(stick().vertical(), 0.5f);
    frameWith([&](engine::Input& in) { in.pointerDown(2, pause); });
    // The press alone must not open the pause screen; the release in the next frame does.
    EXPECT_FALSE(battle.isActive("ui_pause"));
    frameWith([&](engine::Input& in) { in.pointerUp(2, pause); });
    EXPECT_TRUE(battle.isActive("ui_pause")) << "the second finger's tap";
    EXPECT_TRUE(stick().isHeldByPointer()) << "the first finger still holds the stick";
}
