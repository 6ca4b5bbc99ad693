/*
 * Builds the martial-art screen as a tree of objects under the canvas and wires it to the UI_Equip
 * component on the root. The root and the component come first, because the helpers store their
 * texts, slots and layers in that component or bind buttons to it. Positions count from the
 * parent's centre with y upward, and the constants below are tuned to each other. Objects made
 * later lie over earlier ones, so the background and the veil go in before the panels. The item
 * list gets only a template entry here.
 */
#include "scene/layout/EquipLayout.h"

#include <string>

#include "core/App.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollList.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/battle/GridLayout.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"
#include "screens/BtnEquipWX.h"
#include "screens/ImgEquip.h"
#include "screens/UI_Equip.h"

namespace scene {

namespace {

constexpr float kBarHeight = 120.0f;
// Shared centre of the columns: the hero covers x -920 to -360, the list -300 to 380, the details
// 420 to 940. Widening one of them eats into the gaps of 60 and 40.
constexpr float kPanelsY = -50.0f;
constexpr float kPanelHeight = 940.0f;
constexpr float kPanelTop = kPanelHeight * 0.5f;

constexpr engine::Vec2 kHeroAt{-640.0f, kPanelsY};
constexpr engine::Vec2 kHeroSize{560.0f, kPanelHeight};
constexpr engine::Vec2 kSlotSize{175.0f, 175.0f};
// 20 more than a slot's width. The selection frame reaches 99.5 from a slot's centre (half of 185,
// plus the edge of 7) and the next slot starts at 107.5, so 8 units stay free.
constexpr float kSlotStep = 195.0f;
constexpr float kSlotsTop = 240.0f;
constexpr float kSelectEdge = 7.0f;
constexpr float kTotalsTop = -112.0f;
constexpr float kTotalStep = 60.0f;

constexpr engine::Vec2 kListAt{40.0f, kPanelsY};
constexpr engine::Vec2 kListSize{680.0f, kPanelHeight};
// Inside the paper's inner frame (about 40 in from its edges) with room to spare on each side.
constexpr engine::Vec2 kViewport{560.0f, 740.0f};
constexpr float kViewportY = -55.0f;
// Four cells of 140 fill the 560 of the viewport exactly; a wider cell or a fifth column would run
// past its edge.
constexpr int kColumns = 4;
constexpr engine::Vec2 kCell{140.0f, 216.0f};
constexpr engine::Vec2 kEntrySize{130.0f, 206.0f};
constexpr engine::Vec2 kEntryIcon{100.0f, 100.0f};
constexpr float kEntryIconY = 40.0f;
constexpr float kEntryStarsY = -30.0f;
constexpr float kEntryNameY = -74.0f;
// The most that lets a five-character name (the longest, 8 of the 40 items) fit its 140-unit cell.
constexpr int kEntryNameFont = 28;

constexpr float kDetailX = 680.0f;
constexpr engine::Vec2 kDetailSize{520.0f, 470.0f};
// The two details panels meet at -50, with centres at 185 and -285. Together they are 940 high
// like the other papers, so the columns end level as long as kDetailSize.y is half of
// kPanelHeight.
constexpr float kDetailTopY = kPanelsY + kDetailSize.y * 0.5f;
constexpr float kDetailUnderY = kPanelsY - kDetailSize.y * 0.5f;
// The lines stand at 50, 13, -24, -61 and -98, between the rule at 85 and the button centred on
// -150.
constexpr float kLineTop = 50.0f;
constexpr float kLineStep = 37.0f;

// Star marks in a row centred on `at`, the size of the font.
void addStars(UiKit& kit, engine::GameObject* parent, EquipLines::Stars& stars, engine::Vec2 at, int size) {
    const float box = static_cast<float>(size) + 4.0f;
    const std::vector<engine::GameObject*> made =
        kit.starRow(parent, {.count = stars.size(),
                             .at = at,
                             .step = static_cast<float>(size) * 0.95f,
                             .fontSize = size,
                             .box = {box, box},
                             .edge = Palette::woodDark,
                             .edgeWidth = 2.0f});
    for (size_t i = 0; i < made.size(); ++i)
        stars[i] = made[i];
}

// A paper panel with a heading, the seal and a cinnabar rule under it.
engine::GameObject* addPanel(UiKit& kit, engine::GameObject* parent, std::string name, engine::Vec2 at,
                             engine::Vec2 size, std::string heading) {
    engine::GameObject* paper = &kit.panel(std::move(name), parent, at, size)->gameObject();
    const float top = size.y * 0.5f;
    if (!heading.empty())
        kit.label(paper, {.name = "heading",
                          .text = std::move(heading),
                          .fontSize = 46,
                          .at = {0, top - 78.0f},
                          .box = {size.x - 200.0f, 64},
                          .color = Palette::ink});
    kit.image("seal", paper, kit.art().seal, {size.x * 0.5f - 92.0f, top - 80.0f}, {72, 72});
    kit.fill("rule", paper, Palette::cinnabar.withAlpha(0.55f), {0, top - 122.0f}, {size.x - 140.0f, 4});
    return paper;
}

// The bar's centre is half its height below the canvas's top edge, so it sits flush with it. The
// back button hangs on the root, not on the bar, and is also what Back is tied to, so both ways
// out end in btnClose.
void addTopBar(UiKit& kit, engine::GameObject* root, UI_Equip& screen) {
    const float y = ScreenSize::kCanvas.y * 0.5f - kBarHeight * 0.5f;
    engine::Image* barImage = kit.fill("top_bar", root, Palette::inkDeep.withAlpha(0.6f), {0, y},
                                       {ScreenSize::kCanvas.x, kBarHeight});
    UiKit::topBar(*barImage);
    engine::GameObject* bar = &barImage->gameObject();
    engine::Text* title = kit.label(bar, {.name = "title",
                                          .text = "武学",
                                          .fontSize = 64,
                                          .at = {},
                                          .box = {240, 100},
                                          .color = Palette::gold});
    UiKit::outlined(title, Palette::ink, 3.0f);
    engine::Button* back = kit.backButton(root);
    UiKit::bind(*back, screen, &UI_Equip::btnClose);
    UiKit::onBack(screen.gameObject(), back);
}

// A cinnabar frame round a rect of `size`: the selection marker.
engine::GameObject* addFrame(UiKit& kit, engine::GameObject* parent, engine::Vec2 size, float edge) {
    engine::GameObject* frame = kit.node("img_select", parent);
    // Half an edge further out puts a bar's inner side on the rect. For a list entry the rect is
    // 124 wide and the edge 6, so a side bar is centred on 65 and covers 62 to 68, still inside
    // the cell's half of 70.
    const float w = size.x * 0.5f + edge * 0.5f;
    const float h = size.y * 0.5f + edge * 0.5f;
    const engine::Color color = Palette::cinnabar;
    // These two are longer by an edge at each end to fill the corners; the side bars span only the
    // rect's own height.
    kit.fill("top", frame, color, {0, h}, {size.x + edge * 2.0f, edge});
    kit.fill("bottom", frame, color, {0, -h}, {size.x + edge * 2.0f, edge});
    kit.fill("left", frame, color, {-w, 0}, {edge, size.y});
    kit.fill("right", frame, color, {w, 0}, {edge, size.y});
    return frame;
}

// Stacks a slot from the bottom up: face, well, plus sign, item picture, stars, lock, selection
// frame. A later child covers an earlier one, so a picture hides the plus and the lock hides both.
// The press goes to the slot's own component, which knows its place by btn_index.
BtnEquipWX* addSlot(UiKit& kit, engine::GameObject* paper, int index, engine::Vec2 at) {
    const ArtLibrary& art = kit.art();
    engine::Button* button =
        kit.iconButton("btnWuXue(" + std::to_string(index) + ")", paper, art.buttonGold, at, kSlotSize);
    engine::GameObject* o = &button->gameObject();
    auto* slot = o->addComponent<BtnEquipWX>();
    slot->btn_index = index;
    slot->res_btn = {art.buttonGold, art.buttonJade};
    slot->img_btn = o->getComponent<engine::Image>();
    // One border is set for the image while res_btn holds two faces, so both sprites have to suit
    // the same buttonBorder.
    slot->img_btn->border = {art.buttonBorder, art.buttonBorder, art.buttonBorder, art.buttonBorder};
    // Shared by the well, the plus, the picture and the lock. Raising them by 16 makes room for
    // the stars: the well ends at -43, just where the star boxes (34 high, centred on -60) begin.
    constexpr engine::Vec2 kWellAt{0, 16};
    kit.fill("well", o, Palette::paperDark, kWellAt, {118, 118});
    kit.label(o, {.name = "empty",
                  .text = "+",
                  .fontSize = 72,
                  .at = kWellAt + engine::Vec2{0, 4},
                  .box = {110, 110},
                  .color = Palette::inkSoft});
    slot->img_equip = kit.image("img_equip", o, nullptr, kWellAt, {110, 110});
    addStars(kit, o, slot->img_star, {0, -60}, 30);
    engine::GameObject* lock =
        &kit.fill("img_lock", o, Palette::jadeDark.withAlpha(0.85f), kWellAt, {118, 118})->gameObject();
    UiKit::outlined(kit.label(lock, {.name = "lock",
                                     .text = "锁",
                                     .fontSize = 56,
                                     .at = {0, 18},
                                     .box = {110, 90},
                                     .color = Palette::paper}),
                    Palette::ink, 2.0f);
    UiKit::outlined(kit.label(lock, {.name = "hint",
                                     .text = "视频开启",
                                     .fontSize = 30,
                                     .at = {0, -38},  // in the well, clear of the slot's frame
                                     .box = {120, 36},
                                     .color = Palette::paper}),
                    Palette::ink, 2.0f);
    slot->img_lock = lock;
    slot->img_select = addFrame(kit, o, kSlotSize + engine::Vec2{10, 10}, kSelectEdge);
    UiKit::bind(*button, *slot, &BtnEquipWX::btnPress);
    return slot;
}

// The panel gets an empty heading because the level text takes that place. It is moved 40 to the
// left so that its box ends at x 150, just short of the seal at 152.
void addHero(UiKit& kit, engine::GameObject* root, UI_Equip& screen) {
    engine::GameObject* paper = addPanel(kit, root, "hero", kHeroAt, kHeroSize, "");
    engine::Text* level = kit.label(paper, {.name = "txt_wx_info",
                                            .text = "",
                                            .fontSize = 42,
                                            .at = {-40, kPanelTop - 78.0f},
                                            .box = {380, 64},
                                            .color = Palette::cinnabarDark});
    screen.txt_wx_info = level;
    for (int i = 0; i < WuXueManager::kSlots; ++i) {
        // Even indices go left, odd ones right, and each pair drops a row: 0 is at (-97.5, 240), 1
        // at (97.5, 240), 2 at (-97.5, 45).
        const float x = (i % 2 == 0 ? -0.5f : 0.5f) * kSlotStep;
        const float y = kSlotsTop - static_cast<float>(i / 2) * kSlotStep;
        screen.btn_wuxue[static_cast<size_t>(i)] = addSlot(kit, paper, i, {x, y});
    }
    // Leaves 12 units above the first row and 12 below the fifth, so the plate runs from -70 to
    // -394. The height counts five rows as a literal while the loop follows txt_value, so a new
    // total has to be added in both.
    const float plateTop = kTotalsTop + kTotalStep * 0.5f + 12.0f;
    const float plateHeight = kTotalStep * 5.0f + 24.0f;
    kit.fill("totals", paper, Palette::inkSoft.withAlpha(0.88f), {0, plateTop - plateHeight * 0.5f},
             {kHeroSize.x - 120.0f, plateHeight});
    // Name and value are paired by index alone: App::str_value needs an entry for each total, in
    // the same order.
    for (size_t a = 0; a < screen.txt_value.size(); ++a) {
        const float y = kTotalsTop - kTotalStep * static_cast<float>(a);
        engine::Text* name = kit.label(paper, {.name = "name" + std::to_string(a),
                                               .text = App::str_value[a],
                                               .fontSize = 38,
                                               .at = {-120, y},
                                               .box = {170, 56},
                                               .color = Palette::gold});
        name->alignment = engine::Text::Alignment::Left;
        // The name's box ends at x -35 and this one starts there. With left alignment the numbers
        // begin in one column whatever their length.
        engine::Text* value = kit.label(paper, {.name = "txt_value" + std::to_string(a),
                                                .text = "0",
                                                .fontSize = 38,
                                                .at = {90, y},
                                                .box = {250, 56},
                                                .color = Palette::paper});
        value->alignment = engine::Text::Alignment::Left;
        screen.txt_value[a] = UiKit::brightRunsEdged(value);  // what the item adds or takes
    }
}

// The dot of an item not seen yet, in the corner the "装" tag leaves free.
engine::GameObject* addNewMark(UiKit& kit, engine::GameObject* body) {
    const engine::Vec2 corner{-kEntrySize.x * 0.5f + 26.0f, kEntrySize.y * 0.5f - 26.0f};
    engine::GameObject* mark = kit.marker("img_new", body, corner);
    mark->setActive(false);
    return mark;
}

// The template of one list entry: its top-left corner on the grid's point.
ImgEquip* makeEntry(UiKit& kit, engine::Scene& scene) {
    // The entry carries the component, the frame image and the button, with its pivot at the top
    // left. The body node is shifted by half the size, (65, -103), so that what hangs on it can be
    // placed from the entry's centre.
    engine::GameObject* entry = scene.createTemplate("ImgEquip");
    auto* item = entry->addComponent<ImgEquip>();
    // On the entry itself, so that the list measures the entries by it.
    auto* frame = entry->addComponent<engine::Image>();
    frame->size = kEntrySize;
    frame->pivot = {0, 1};
    // Shows only as a rim: the back fill is 8 smaller each way and leaves 4 units of it on each
    // side.
    frame->color = Palette::goldDark;
    frame->raycastTarget = true;
    entry->addComponent<engine::Button>()->targetGraphic = frame;
    engine::GameObject* body = kit.node("body", entry, {kEntrySize.x * 0.5f, -kEntrySize.y * 0.5f});
    kit.fill("back", body, Palette::paperDark, {}, kEntrySize - engine::Vec2{8, 8});
    kit.fill("well", body, Palette::paperShade.withAlpha(0.45f), {0, kEntryIconY},
             kEntryIcon + engine::Vec2{8, 8});
    item->img_equip = kit.image("img_equip", body, nullptr, {0, kEntryIconY}, kEntryIcon);
    addStars(kit, body, item->img_star, {0, kEntryStarsY}, 30);
    // Centred on the same point as the stars, so the two would run into each other if both were
    // shown.
    item->txt_equip = kit.label(body, {.name = "txt_equip",
                                       .text = "",
                                       .fontSize = 30,
                                       .at = {0, kEntryStarsY},
                                       .box = {kEntrySize.x, 40},
                                       .color = Palette::ink});
    engine::Text* name = kit.label(body, {.name = "txt_name",
                                          .text = "",
                                          .fontSize = kEntryNameFont,
                                          .at = {0, kEntryNameY},
                                          .box = {kEntrySize.x - 6.0f, 36},
                                          .color = Palette::ink});
    // Five characters at size 28 take about 140, more than the box of 124. Wrapping would drop the
    // fifth to a second line; without it the name runs slightly past the box on both sides.
    name->wrap = false;
    item->txt_name = name;
    item->img_select = addFrame(kit, body, kEntrySize - engine::Vec2{6, 6}, 6.0f);
    // Puts the tag flush with the back's upper right corner: 38 + 23 is 61 and 76 + 23 is 99, half
    // of the back's 122 by 198.
    const engine::Vec2 tagAt{kEntrySize.x * 0.5f - 27.0f, kEntrySize.y * 0.5f - 27.0f};
    engine::Image* tag = kit.fill("img_is_equip", body, Palette::cinnabar, tagAt, {46, 46});
    UiKit::outlined(kit.label(&tag->gameObject(), {.name = "mark",
                                                   .text = "装",
                                                   .fontSize = 32,
                                                   .at = {0, 2},
                                                   .box = {48, 48},
                                                   .color = Palette::goldLight}),
                    Palette::cinnabarDark, 2.0f);
    item->img_is_equip = &tag->gameObject();
    item->img_new = addNewMark(kit, body);
    return item;
}

// The paper itself becomes equip_layer, so switching it off hides the heading and the entries
// together and uncovers the hint beneath.
void addList(UiKit& kit, engine::GameObject* root, UI_Equip& screen) {
    engine::GameObject* paper = addPanel(kit, root, "equip_layer", kListAt, kListSize, "选择武学");
    engine::GameObject* viewport = kit.node("eq_view", paper, {0, kViewportY});
    auto* list = viewport->addComponent<engine::ScrollList>();
    list->size = kViewport;
    // The content starts at the viewport's upper left corner, (-280, 370) from its centre. The
    // entry's pivot is top left too, so an entry at the grid's first point lines up with that
    // corner.
    engine::GameObject* content = kit.node("eq_content", viewport, {-kViewport.x * 0.5f, kViewport.y * 0.5f});
    list->content = content;
    auto* grid = content->addComponent<GridLayout>();
    grid->cell = kCell;
    grid->columns = kColumns;
    screen.eq_scroll = list;
    screen.eq_content = content;
    screen.equip_layer = paper;
    // The template is made through the scene and not put under eq_content, so the list is built
    // empty. The root has to be in a scene by now.
    screen.unitClone = makeEntry(kit, *root->scene());
}

// A details panel: a caption tab, the item's name and stars, five attribute lines and one button.
engine::GameObject* addDetails(UiKit& kit, engine::GameObject* root, std::string name, float y,
                               std::string caption, engine::Text*& itemName, EquipLines::Lines& lines) {
    // Results go back in three ways: the paper is returned, the name label comes out through
    // `itemName`, and the attribute labels are written straight into the caller's array. The
    // button is left to the caller, since the two panels differ in it.
    engine::GameObject* paper = &kit.panel(std::move(name), root, {kDetailX, y}, kDetailSize)->gameObject();
    const float top = kDetailSize.y * 0.5f;
    kit.label(paper, {.name = "caption",
                      .text = std::move(caption),
                      .fontSize = 30,
                      .at = {0, top - 72.0f},
                      .box = {400, 40},
                      .color = Palette::cinnabar});
    itemName = kit.label(paper, {.name = "name",
                                 .text = "",
                                 .fontSize = 40,
                                 .at = {0, top - 116.0f},
                                 .box = {kDetailSize.x - 80.0f, 56},
                                 .color = Palette::ink});
    kit.fill("rule", paper, Palette::cinnabar.withAlpha(0.55f), {0, top - 150.0f},
             {kDetailSize.x - 140.0f, 3});
    for (size_t a = 0; a < lines.size(); ++a) {
        const float lineY = kLineTop - kLineStep * static_cast<float>(a);
        lines[a] = kit.label(paper, {.name = "line" + std::to_string(a),
                                     .text = "",
                                     .fontSize = 30,
                                     .at = {0, lineY},
                                     .box = {kDetailSize.x - 120.0f, 40},
                                     .color = Palette::inkSoft});
    }
    return paper;
}

void addPress(UiKit& kit, engine::GameObject* root, UI_Equip& screen) {
    engine::Text* name = nullptr;
    engine::GameObject* paper =
        addDetails(kit, root, "press_layer", kDetailTopY, "所选武学", name, screen.txt_press_info);
    screen.txt_press_name = name;
    engine::Button* equip =
        kit.button("btnEquip", paper, UiKit::ButtonFace::Gold, UI_Equip::kEquipCaption, {0, -150}, {240, 80});
    UiKit::bind(*equip, screen, &UI_Equip::btnEquip);
    screen.btn_equip = &equip->gameObject();
    // Found by the name kit.button gives its label, so that name has to stay "caption". The screen
    // gets the text as well as the button's object.
    screen.txt_equip = equip->gameObject().findChild("caption")->getComponent<engine::Text>();
    screen.press_layer = paper;
}

void addSlotItem(UiKit& kit, engine::GameObject* root, UI_Equip& screen) {
    engine::Text* name = nullptr;
    engine::GameObject* paper =
        addDetails(kit, root, "wuxue_layer", kDetailUnderY, "已装武学", name, screen.txt_wuxue_info);
    screen.txt_wuxue_name = name;
    engine::Button* remove =
        kit.button("btnUnLoad", paper, UiKit::ButtonFace::Red, "卸 下", {0, -150}, {240, 80});
    UiKit::bind(*remove, screen, &UI_Equip::btnUnLoad);
    screen.wuxue_layer = paper;
    // The same constants that placed the panels, 185 and -285, so the screen's numbers cannot
    // drift from the layout.
    screen.details_top_y = kDetailTopY;
    screen.details_under_y = kDetailUnderY;
}

}  // namespace

UI_Equip* EquipLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_equip", canvas);
    auto* screen = root->addComponent<UI_Equip>();
    UiKit::cover(*kit.image("background", root, kit.art().coverBackground, {}, ScreenSize::kCanvas));
    UiKit::veil(*kit.fill("veil", root, UiKit::kVeil, {}, ScreenSize::kCanvas, true));
    // Under the item list, which covers it while a slot is selected.
    UiKit::outlined(kit.label(root, {.name = "hint",
                                     .text = "点选武学位置\n装备武学",
                                     .fontSize = 44,
                                     .at = {kListAt.x, 60},
                                     .box = {600, 160},
                                     .color = Palette::paper}),
                    Palette::ink, 3.0f)
        ->lineSpacing = 1.4f;
    // The helpers fill separate fields of the screen, but addList has to come after the hint for
    // the list to cover it.
    addTopBar(kit, root, *screen);
    addHero(kit, root, *screen);
    addList(kit, root, *screen);
    addPress(kit, root, *screen);
    addSlotItem(kit, root, *screen);
    return screen;
}

}  // namespace scene
