/*
 * Plays the game through a harness from its first screen to the end of an endless battle, once at
 * each of two canvas widths, and measures the texts and buttons that each stop shows. At a stop,
 * `look` runs a fresh `SizeAudit`, which walks the scene tree, turns rectangles into canvas units
 * and returns findings. The fixture drops those that the table of exceptions excuses and collects
 * the rest by path and screen. The verdict comes only after both passes: no finding may be left,
 * and no table entry may have gone unused. The steps of the walk depend on each other, since each
 * stop starts from the state the previous one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/UI_End.h"
#include "battle/UI_Game.h"
#include "battle/UI_Pause.h"
#include "battle/UI_Relive.h"
#include "core/App.h"
#include "core/Logo.h"
#include "core/SkillIndex.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "screens/UI_Chou.h"
#include "screens/UI_Gk.h"
#include "screens/UI_Main.h"
#include "screens/UI_Set.h"
#include "screens/UI_Sign.h"
#include "screens/UI_TS.h"
#include "screens/UI_Teach.h"
#include "skills/SkillManager.h"
#include "skills/UI_LevelUp.h"
#include "unit/support/GameHarness.h"

using engine::Affine2D;
using engine::GameObject;
using engine::Rect;

namespace {

// A 6.5-inch 20:9 phone shows a canvas unit at about 0.063 mm: 30 units are the usual 12 sp floor of a
// text, 110 the usual 48 dp of a touch target.
constexpr float kLeastText = 30.0f;
constexpr float kLeastTarget = 110.0f;

// A few items in the list, so that the loadout shows its tiles and an item's panel.
const std::string kItems = R"({"equip_list":[{"equip_index":0,"equip_level":1,"in_equip_state":0},)"
                           R"({"equip_index":9,"equip_level":3,"in_equip_state":0}]})";
const std::string kSlots = R"({"wuxue_list":[{"wx_index":-1,"wx_lock":0},{"wx_index":-1,"wx_lock":0},)"
                           R"({"wx_index":-1,"wx_lock":1},{"wx_index":-1,"wx_lock":1}]})";

// What may stay under those sizes, by the start of the object's path from its canvas, and why.
const std::map<std::string, std::string, std::less<>> kSmallOnPurpose = {
    {"hud/skill_content/img_game_skill/level/",
     "the level stars and the awakened tag of a skill bar too full for names: a narrow cell is 72 units "
     "wide, and four stars 30 units tall need about 110, which would take every skill a battle holds to "
     "three rows at 16:9 and five at 4:3, over the arena; they are 33 units (the tag 30) while the bar "
     "has names, and the icon says which skill it is, the stars only how far it has grown"},
    {"Canvas/ui_equip/equip_layer/eq_view/eq_content/*/body/txt_name",
     "an item's name under its tile in the loadout's list, 28 units: the five-character names (8 of the 40 "
     "items) fill the list's 140-unit cells at that size, four of them to a row; the item's panel beside "
     "the list shows the chosen item's name at 40"},
};

// The table's entry that excuses `path`; none when it is not named there. A "*" in an entry stands
// for any part of the path between what is before it and what follows.
std::optional<std::string> excuseOf(const std::string& path) {
    // Entries are tried in the map's sorted order and the first match wins, so an entry that
    // overlaps an earlier one may never be marked as used.
    for (const auto& [entry, reason] : kSmallOnPurpose) {
        // Without a star the entry is a plain prefix and covers everything below it. With one, the
        // path must also end with what follows the star. The length check keeps the two halves
        // from sharing characters: "ab*bc" has four literal characters, so "abc" is refused
        // although it starts with "ab" and ends with "bc". Only the first star is a wildcard.
        const size_t star = entry.find('*');
        if (star == std::string::npos
                ? path.starts_with(entry)
                : path.starts_with(entry.substr(0, star)) && path.ends_with(entry.substr(star + 1)) &&
                      path.size() >= entry.size() - 1)
            return entry;
    }
    return std::nullopt;
}

// Climbs to the canvas and joins the names on the way back down, so a path begins with the
// canvas's own name; the table's entries have to begin the same way. Siblings of one name share a
// path.
std::string pathOf(const GameObject& o, const GameObject& canvas) {
    if (&o == &canvas || !o.parent()) return o.name();
    return pathOf(*o.parent(), canvas) + "/" + o.name();
}

// The smallest box round both. An empty one is left out, as its position would otherwise stretch
// the result. {0, 0, 10, 10} with {20, 5, 10, 10} gives {0, 0, 30, 15}.
Rect unite(const Rect& a, const Rect& b) {
    if (engine::RaycastTarget::isEmpty(a)) return b;
    if (engine::RaycastTarget::isEmpty(b)) return a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// Maps two opposite corners and sorts them again, so a mirrored object keeps a positive size: {0,
// 0, 10, 5} under an x scale of -1 becomes {-10, 0, 10, 5}. Two corners are enough only while the
// transform neither turns nor skews the rectangle.
Rect onCanvas(const Affine2D& m, const Rect& r) {
    const engine::Vec2 a = m.apply({r.x, r.y});
    const engine::Vec2 b = m.apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// One thing found under its floor.
struct Finding {
    std::string path;
    std::string what;
};

// Walks the canvases of the running game as the renderer and the event system see them.
class SizeAudit {
public:
    SizeAudit(engine::Scene& scene, float canvasWidth) : scene_(scene), width_(canvasWidth) {}

    // The walk has to come first, as it fills the list of pressable buttons that the overlap
    // search reads. The findings are moved out, so an audit serves for one run.
    std::vector<Finding> run() {
        walk(scene_.root(), std::nullopt, nullptr, 1.0f);
        findOverlaps();
        return std::move(found_);
    }

private:
    // `view`, `canvas` and `alpha` go down by value: a child inherits what its ancestors set, and
    // a branch cannot disturb its siblings. An early return drops the object with everything under
    // it.
    void walk(GameObject& o, std::optional<Affine2D> view, GameObject* canvas, float alpha) {
        if (!o.activeInHierarchy()) return;
        // Only the outermost canvas sets the view and the root of the paths; one nested inside it
        // is treated as a plain object.
        if (const auto* c = o.getComponent<engine::Canvas>(); c && !canvas) {
            if (!c->enabled()) return;
            canvas = &o;
            view = Affine2D{};
            // A canvas in the world is measured as the main camera shows it, so its sizes compare
            // with the same floors. With no camera it is skipped.
            if (c->worldSpace) {
                engine::Camera* camera = engine::Camera::main(scene_);
                if (!camera) return;
                view = camera->worldToCanvas();
            }
        }
        // Fades multiply down the tree: a group at 0.5 inside another at 0.5 leaves 0.25. At zero
        // the whole branch is passed over, its buttons included.
        if (const auto* group = o.getComponent<engine::CanvasGroup>(); group && group->enabled())
            alpha *= group->alpha;
        if (alpha <= 0.0f) return;
        // `view` is set wherever `canvas` is, which makes the dereference valid.
        if (canvas) audit(o, *canvas, *view, alpha);
        for (GameObject* child : o.children())
            walk(*child, view, canvas, alpha);
    }

    // Canvas coordinates have their origin in the middle and a height of 1080, so a width of 2400
    // spans -1200 to 1200. A rectangle partly inside counts; one that only meets the edge does
    // not.
    bool onScreen(const Rect& r) const {
        return r.x < width_ * 0.5f && r.x + r.w > -width_ * 0.5f && r.y < 540.0f && r.y + r.h > -540.0f;
    }

    void audit(GameObject& o, GameObject& canvas, const Affine2D& view, float alpha) {
        const Affine2D m = view * Affine2D::of(o);
        const auto* text = o.getComponent<engine::Text>();
        if (text && text->enabled() && !text->text.empty() && text->color.a * alpha > 0.0f &&
            onScreen(onCanvas(m, text->localRect()))) {
            // The font size is scaled by the length of the transform's (c, d) pair, which a
            // rotation leaves unchanged. A 40-unit font under a scale of 0.7 comes to 28 and is
            // reported; the half unit of tolerance lets 29.5 pass.
            const float tall = static_cast<float>(text->fontSize) * std::hypot(m.c, m.d);
            if (tall < kLeastText - 0.5f)
                found_.push_back(
                    {pathOf(o, canvas), "text \"" + text->text + "\" " + number(tall) + " tall"});
        }
        const auto* button = o.getComponent<engine::Button>();
        // A button that cannot be pressed now is held neither to the size floor nor to the overlap
        // rule.
        if (button && button->isActiveAndEnabled() && button->isInteractable()) {
            const Rect area = touchArea(o, *button, view);
            if (!engine::RaycastTarget::isEmpty(area) && onScreen(area) &&
                (area.w < kLeastTarget - 0.5f || area.h < kLeastTarget - 0.5f))
                found_.push_back({pathOf(o, canvas), "button " + number(area.w) + " x " + number(area.h)});
            // Kept whatever its size, since two large buttons can overlap as well.
            if (reachable(o, area)) pressable_.push_back({pathOf(o, canvas), area});
        }
    }

    // A press at the middle of its area reaches it: nothing lies over it.
    bool reachable(GameObject& o, const Rect& area) const {
        // The hit may be a label or picture inside the button, so the search climbs to the nearest
        // active button and asks whether it is this one. A hit on something with no such button
        // above it, or no hit at all, means the press does not arrive.
        GameObject* hit =
            engine::UiEventSystem::hitTest(scene_, {area.x + area.w * 0.5f, area.y + area.h * 0.5f});
        for (; hit; hit = hit->parent())
            if (const auto* b = hit->getComponent<engine::Button>(); b && b->isActiveAndEnabled())
                return hit == &o;
        return false;
    }

    // Two buttons a player can press whose areas meet: a press between them may reach the wrong one.
    void findOverlaps() {
        // Starting `j` after `i` takes each pair once. The finding is filed under the first
        // button's path, so that is the path an excuse would have to match.
        for (size_t i = 0; i < pressable_.size(); ++i)
            for (size_t j = i + 1; j < pressable_.size(); ++j) {
                const Rect& a = pressable_[i].second;
                const Rect& b = pressable_[j].second;
                // The areas must share more than half a unit on both axes. If one ends at x = 110,
                // a neighbour starting at 109.6 merely adjoins it, while one starting at 109
                // overlaps.
                if (a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f &&
                    b.y < a.y + a.h - 0.5f)
                    found_.push_back({pressable_[i].first, "touches " + pressable_[j].first});
            }
    }

    // Where a press reaches the button: its own area and the raycast targets under it that no inner
    // button takes.
    static Rect touchArea(const GameObject& o, const engine::Button& button, const Affine2D& view) {
        // Starts from the button's own rectangle, which `gather` then widens in place.
        Rect area = onCanvas(view * Affine2D::of(o), button.hitRect());
        gather(o, &button, view, area);
        return area;
    }

    // Grows `area` to a single bounding box, so a gap between two targets counts as part of it.
    static void gather(const GameObject& o, const engine::Button* owner, const Affine2D& view, Rect& area) {
        if (!o.activeInHierarchy()) return;
        const auto* inner = o.getComponent<engine::Button>();
        // An active inner button takes the presses on its whole subtree, so nothing below it adds
        // to the owner's area.
        if (inner && inner != owner && inner->isActiveAndEnabled()) return;
        for (size_t i = 0; i < o.behaviourCount(); ++i) {
            const auto* target = dynamic_cast<const engine::RaycastTarget*>(o.behaviour(i));
            // The owner is itself a raycast target, and its rectangle is already in `area`.
            if (!target || target == owner || !o.behaviour(i)->enabled()) continue;
            const Rect r = target->hitRect();
            if (!engine::RaycastTarget::isEmpty(r)) area = unite(area, onCanvas(view * Affine2D::of(o), r));
        }
        for (const GameObject* child : o.children())
            gather(*child, owner, view, area);
    }

    // Rounds to the nearest whole unit, so 109.4 reads 109. The text becomes part of the key in
    // `found`, where sizes that round alike fall together.
    static std::string number(float v) {
        std::ostringstream out;
        out << std::lround(v);
        return out.str();
    }

    engine::Scene& scene_;
    float width_;
    std::vector<Finding> found_;
    std::vector<std::pair<std::string, Rect>> pressable_;
};

class LegibleSizes : public ::testing::Test {
protected:
    // The flag is static and outlives the fixture's game, so a value left set would reach later
    // tests in the same process.
    void TearDown() override { App::is_no_ads = false; }

    // What the screen open now shows under the floors, noted under `screen`.
    void look(const std::string& screen) {
        // Steps the game before measuring, so the audit sees the screen after the last action has
        // had three frames to take effect.
        game.frames(3);
        for (Finding& f : SizeAudit(game.scene(), width).run()) {
            if (const std::optional<std::string> excuse = excuseOf(f.path)) {
                // Remembered so that the test can tell at its end which entries are still needed.
                excused.insert(*excuse);
                continue;
            }
            found[f.path + "  " + f.what].insert(screen);
        }
    }

    GameHarness game;
    float width = 2400.0f;
    // Keyed by path and finding, with the screens that showed it. The width is not part of the
    // key, so a fault seen at both shapes is reported once.
    std::map<std::string, std::set<std::string>> found;
    std::set<std::string> excused;  // the table's entries that excused something
};

}  // namespace

// Every screen a player meets, walked in the real game at 16:9 and 20:9: each text shown under 30 units
// and each touch target under 110 x 110 is one that the table names with its reason.
TEST_F(LegibleSizes, EveryScreenReadsAndTouchesAtPhoneSize) {
    for (float shape : {1920.0f, 2400.0f}) {
        SCOPED_TRACE(shape);
        width = shape;
        // The saved state goes in before the boot, so the game starts with the money, items and
        // slots that the later stops rely on.
        game.prefs.setInt("total_money", 5000);
        game.prefs.setString("EquipManager", kItems);
        game.prefs.setString("WuXueManager", kSlots);
        game.boot();
        game.scene().setCanvas({width, {}});
        // Fetched anew in each pass, because the shutdown at the end of the loop closes the game
        // this refers to.
        App& app = game.app();
        look("consent");
        app.ui_logo->btnPress(1);
        look("cover");
        app.ui_cover->gameObject().setActive(false);
        UI_Main& menu = *app.ui_main;
        menu.show(false);
        look("sign-in");
        menu.ui_sign->btnClose();
        look("menu");
        menu.askQuit();
        look("quit");
        game.click("btnQuit(0)");
        menu.btnSettings();
        look("settings");
        app.ui_set->btnClose();
        menu.btnMain(UI_Main::Screen::kStageSelect);
        look("stage select");
        // This choice brings up the notice and the campaign below brings up the stage panel, so
        // the notice is closed between the two.
        menu.ui_gk->btnGk(UI_Gk::kSecondEndless);
        look("stage select's notice");
        app.ui_ts->btnClose();
        menu.ui_gk->btnGk(UI_Gk::kCampaign);
        look("stage panel");
        game.click("btnClos_small");
        game.click("btnBack");
        menu.btnMain(UI_Main::Screen::kLoadout);
        look("loadout");
        game.click("btnWuXue(0)");
        look("loadout's list");
        game.click("ImgEquip(0)");
        look("loadout's item");
        game.click("btnEquip");
        look("loadout's item equipped");
        game.click("btnBack");
        menu.btnMain(UI_Main::Screen::kGacha);
        look("draws");
        game.click("btnChou(0)");
        look("draw got");
        game.click("btnOK");
        app.ui_video->show(UI_Video::Offer::kOrdinaryDraw, [] {});
        look("video");
        game.click("btnVideo(0)");
        game.click("btnBack");
        menu.btnMain(UI_Main::Screen::kCultivation);
        look("cultivation");
        game.click("btnBack");
        menu.btnMain(UI_Main::Screen::kElixirs);
        look("elixirs");
        game.click("btnBack");
        app.ui_ts->show("金币不足");
        look("message");
        app.ui_ts->btnClose();

        // The fight index is a static that selects the battle, so it is set before the game
        // starts; the endless run further down does the same.
        App::game_fight_index = 0;
        app.startGame();
        look("tutorial");
        app.ui_teach->btnClose();
        game.frames(30);
        look("battle");
        // A few skills show with their names in wide cells, one awakened; every skill in narrow ones.
        SkillManager& skills = *SkillManager::Instance();
        skills.addGameSkillList(skills.getSkillAtkData(SkillIndex::kBolts, SkillManager::kAwakenedLevel));
        skills.addGameSkillList(skills.getSkillBaseData(SkillIndex::kFirstBase, 2));
        app.ui_game->dealGameSkUI();
        look("battle with a few skills");
        // The remainders spread the levels over the skills, 0 to 4 here and 0 to 3 for the base
        // skills, so the bar is measured with differing star counts.
        for (int i = SkillIndex::kSword; i <= SkillIndex::kTouchingOrb; ++i)
            skills.addGameSkillList(skills.getSkillAtkData(i, i % 5));
        for (int i = SkillIndex::kFirstBase; i <= SkillIndex::kLastBase; ++i)
            skills.addGameSkillList(skills.getSkillBaseData(i, i % 4));
        app.ui_game->dealGameSkUI();
        look("battle with every skill");
        app.ui_game->ui_levelup->show();
        look("level-up");
        app.ui_game->ui_levelup->closeUI();
        app.ui_pause->show();
        look("pause");
        app.ui_pause->btnContinue();
        // Declining the revival is what leads to the losing end screen, so these two stops have to
        // follow each other.
        app.ui_relive->show();
        look("revive");
        app.ui_relive->btnNo();
        look("end (lose)");
        game.click("btnOK");
        app.startGame();
        game.frames(120);
        app.resultGame(App::Result_type::Win);
        look("end (win)");
        game.click("btnOK");
        App::game_fight_index = UI_Game::kEndlessFight;
        app.startGame();
        game.frames(30);
        app.resultGame(App::Result_type::Lose);
        look("end (endless)");
        // Closes this pass's game so that the next width boots from the start.
        game.shutdown();
    }
    // Gathers all the findings into one message, so a single run lists everything to mend instead
    // of stopping at the first.
    std::ostringstream report;
    for (const auto& [what, screens] : found) {
        report << what << "  (";
        for (const std::string& s : screens)
            report << s << (s == *screens.rbegin() ? "" : ", ");
        report << ")\n";
    }
    EXPECT_TRUE(found.empty()) << report.str();
    // An entry needs to have excused something at just one of the two shapes. One that matches
    // nothing fails the test, which keeps outdated exceptions from hiding later faults.
    for (const auto& [start, reason] : kSmallOnPurpose)
        EXPECT_TRUE(excused.contains(start)) << "the table excuses what no screen shows any more: " << start;
}
