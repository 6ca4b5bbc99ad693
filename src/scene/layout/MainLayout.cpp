/*
 * Assembles the whole main menu as a single tree under the canvas and returns its UI_Main. The
 * component goes on the root before anything else, since the helpers bind their buttons to it and
 * store in it the labels, markers and panels it works with later. Most ways out of the menu go
 * through one handler, btnMain, with the screen's index as argument. That index also forms the
 * node names, which the marker step uses to find the tile buttons again, so the tiles must exist
 * before the markers.
 */
#include "scene/layout/MainLayout.h"

#include <array>
#include <string>

#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/BiGuanLayout.h"
#include "scene/layout/ChouLayout.h"
#include "scene/layout/DanyaoLayout.h"
#include "scene/layout/GkLayout.h"
#include "scene/layout/QuitLayout.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/SignLayout.h"
#include "scene/layout/UiKit.h"
#include "screens/UI_BiGuan.h"
#include "screens/UI_Main.h"

namespace scene {

namespace {

constexpr float kBarHeight = 120.0f;
constexpr engine::Vec2 kSoundSize{104.0f, 104.0f};
constexpr engine::Vec2 kSettingsSize{170.0f, 104.0f};
constexpr engine::Vec2 kFightAt{0.0f, -40.0f};
constexpr engine::Vec2 kFightSize{560.0f, 160.0f};
// A tile 250 high centred here covers y from -455 to -205, which leaves 85 below the fight button,
// whose lower edge is at -120.
constexpr float kRowY = -330.0f;
constexpr engine::Vec2 kTileSize{300.0f, 250.0f};
constexpr engine::Vec2 kSignAt{-790.0f, 300.0f};

// The index does three jobs: it picks the tile's icon, forms the names of the tile and its button,
// and is the argument btnMain receives.
struct Entry {
    int index;
    const char* caption;
};

// Loadout, cultivation, draws, elixirs, left to right.
constexpr std::array<Entry, 4> kRow = {{{UI_Main::Screen::kLoadout, "武学"},
                                        {UI_Main::Screen::kCultivation, "闭关"},
                                        {UI_Main::Screen::kGacha, "藏经阁"},
                                        {UI_Main::Screen::kElixirs, "丹药"}}};

// Gives \"btnMain(2)\" for 2. The buttons are both created and looked up by this name, so the
// format may change only here, for both at once.
std::string buttonName(int index) {
    return "btnMain(" + std::to_string(index) + ")";
}

// A picture from the given list, or none when the art has fewer.
engine::SpritePtr pick(const std::vector<engine::SpritePtr>& list, size_t at) {
    // The bounds check lets a menu with a short or empty art list still be built; callers must
    // expect null.
    return at < list.size() ? list[at] : nullptr;
}

// The loadout a weapon, cultivation the flame of inner force, the draws a scroll of the library, the
// elixirs a pill.
engine::SpritePtr iconOf(const ArtLibrary& art, int index) {
    // Elixirs have no case of their own and use the default, so a new entry in the row would show
    // the pill until it gets a case here.
    switch (index) {
        case UI_Main::Screen::kLoadout:
            return pick(art.equipLarge, 0);
        case UI_Main::Screen::kCultivation:
            return pick(art.skillAtk, 3);
        case UI_Main::Screen::kGacha:
            return pick(art.skillBase, 4);
        default:
            return pick(art.danyao, 0);
    }
}

void addTopBar(UiKit& kit, engine::GameObject* menu, UI_Main& screen) {
    // The canvas origin is its centre, so the top edge is at half the height, and the bar's centre
    // lies half its own height, 60, below that.
    const float y = ScreenSize::kCanvas.y * 0.5f - kBarHeight * 0.5f;
    engine::Image* bar = kit.fill("top_bar", menu, Palette::inkDeep.withAlpha(0.6f), {0, y},
                                  {ScreenSize::kCanvas.x, kBarHeight});
    UiKit::topBar(*bar);
    engine::GameObject* row = &bar->gameObject();
    UiKit::pinToSide(kit.image("coin", row, kit.art().coin, {-860, 0}, {84, 84})->gameObject());
    engine::Text* money = kit.label(row, {.name = "txt_money",
                                          .text = "0",
                                          .fontSize = 56,
                                          .at = {-640, 0},
                                          .box = {340, 90},
                                          .color = Palette::gold});
    UiKit::pinToSide(money->gameObject());
    money->alignment = engine::Text::Alignment::Left;
    money->outline = Palette::ink;
    // The label starts at \"0\"; the screen keeps this pointer as its way to the balance text.
    screen.txt_money = money;

    // Centred at 700 and 170 wide, it ends at 785, which leaves 23 before the sound button, whose
    // left edge is at 808.
    engine::Button* settings =
        kit.button("btnSettings", row, UiKit::ButtonFace::Jade, "设置", {700, 0}, kSettingsSize);
    UiKit::bind(*settings, screen, &UI_Main::btnSettings);

    // The two sound buttons share one position and size, and each passes its own number to btnSet.
    // The screen receives both objects, so one can be shown in place of the other.
    engine::Button* on = kit.iconButton("btnSet(0)", row, kit.art().soundOn, {860, 0}, kSoundSize);
    UiKit::bind(*on, screen, &UI_Main::btnSet, 0);
    UiKit::pinToSide(on->gameObject());
    engine::Button* off = kit.iconButton("btnSet(1)", row, kit.art().soundOff, {860, 0}, kSoundSize);
    UiKit::pinToSide(off->gameObject());
    UiKit::bind(*off, screen, &UI_Main::btnSet, 1);
    screen.btn_set_on = &on->gameObject();
    screen.btn_set_off = &off->gameObject();
}

void addTitle(UiKit& kit, engine::GameObject* menu) {
    const ArtLibrary& art = kit.art();
    // The sprite is dereferenced to work out its size, so the cover title must be present in the
    // art before the menu is built. The tile icons, by contrast, may be missing.
    engine::Image* swash =
        kit.image("title", menu, art.coverTitle, {0, 250}, ScreenSize::natural(*art.coverTitle, 0.72f));
    // As a child of the swash with the same box, the title moves with the brush stroke and is laid
    // out within its size.
    engine::Text* name = kit.label(&swash->gameObject(), {.name = "title_text",
                                                          .text = "江湖",
                                                          .fontSize = 150,
                                                          .at = {-14, 8},
                                                          .box = swash->size,
                                                          .color = Palette::paper});
    name->outline = Palette::ink;
    name->outlineWidth = 4.0f;
    name->shadow = Palette::ink.withAlpha(0.6f);
    name->shadowOffset = {5, -5};
}

// A paper tile with the screen's picture over a jade button: big enough to hit with a thumb.
void addTile(UiKit& kit, engine::GameObject* menu, UI_Main& screen, const Entry& entry, float x) {
    // The marker step searches for this \"tile\" prefix plus the index, so a rename here must be
    // made there too.
    engine::Image* tile = kit.panel("tile" + std::to_string(entry.index), menu, {x, kRowY}, kTileSize);
    // The paper takes no presses itself; only the button on it responds.
    tile->raycastTarget = false;
    engine::GameObject* paper = &tile->gameObject();
    // Without an icon the tile keeps its paper and a working button and only lacks the picture.
    if (engine::SpritePtr icon = iconOf(kit.art(), entry.index))
        kit.image("icon", paper, icon, {0, 40}, {130, 130});
    // At -80 and 96 high, the button's top is at -32, just under the icon's lower edge at -25.
    engine::Button* button = kit.button(buttonName(entry.index), paper, UiKit::ButtonFace::Jade,
                                        entry.caption, {0, -80}, {250, 96});
    UiKit::bind(*button, screen, &UI_Main::btnMain, entry.index);
}

// The markers of the loadout's and cultivation's tiles, on their buttons' top right corners.
void addMarkers(engine::GameObject* menu, UiKit& kit, UI_Main& screen) {
    // Looks the button up by path, for example \"tile2/btnMain(2)\" for index 2. If the path isn't
    // found the marker is null, and so is the screen's field. The offset is from the button's
    // centre: with half sizes of 125 and 48, (112, 38) lies just inside the top right corner.
    const auto markOn = [&](int index, const char* name) -> engine::GameObject* {
        engine::GameObject* button = menu->find("tile" + std::to_string(index) + "/" + buttonName(index));
        return button ? kit.marker(name, button, {112, 38}) : nullptr;
    };
    screen.img_equip_new = markOn(UI_Main::Screen::kLoadout, "img_equip_new");
    screen.img_bi_guan_new = markOn(UI_Main::Screen::kCultivation, "img_bi_guan_new");
}

void addSignIn(UiKit& kit, engine::GameObject* menu, UI_Main& screen) {
    // Uses the same handler and naming as the tiles but hangs directly from the menu, so its
    // marker can be attached through the button at hand without a lookup.
    engine::Button* sign = kit.button(buttonName(UI_Main::Screen::kSignIn), menu, UiKit::ButtonFace::Red,
                                      "签到", kSignAt, {240, 110});
    UiKit::bind(*sign, screen, &UI_Main::btnMain, UI_Main::Screen::kSignIn);
    screen.img_sign_new = kit.marker("img_sign_new", &sign->gameObject(), {108, 44});
}

void addWarn(UiKit& kit, engine::GameObject* menu, UI_Main& screen) {
    engine::GameObject* root = kit.node("ui_warn", menu);
    engine::GameObject* paper = kit.dialog(root, {1120, 600}, "公告", 66, Palette::ink);
    kit.label(paper, {.name = "txt_warn",
                      .text = "少侠初入江湖，每日签到可得铜钱与秘籍。\n闭关修炼九阳神功，可提升各项属性。",
                      .fontSize = 38,
                      .at = {0, 20},
                      .box = {940, 240},
                      .color = Palette::inkSoft});
    engine::Button* ok =
        kit.button("btnWarn", paper, UiKit::ButtonFace::Red, "知道了", {0, -200}, {320, 108});
    UiKit::bind(*ok, screen, &UI_Main::btnWarn);
    // Back acts as the confirm button, so both ways of closing the notice run btnWarn.
    UiKit::onBack(*root, ok);
    screen.ui_warn = root;
}

// The menu's screens, under it, so that starting a battle, which hides the menu, hides them too.
void addScreens(UiKit& kit, engine::GameObject* menu, UI_Main& screen) {
    screen.ui_gk = GkLayout::build(kit, menu);
    screen.ui_bi_guan = BiGuanLayout::build(kit, menu);
    screen.ui_chou = ChouLayout::build(kit, menu);
    screen.ui_danyao = DanyaoLayout::build(kit, menu);
    screen.ui_sign = SignLayout::build(kit, menu);
}

}  // namespace

UI_Main* MainLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* menu = kit.node("ui_main", canvas);
    auto* screen = menu->addComponent<UI_Main>();
    UiKit::cover(*kit.image("background", menu, kit.art().coverBackground, {}, ScreenSize::kCanvas));
    UiKit::veil(*kit.fill("veil", menu, Palette::night.withAlpha(0.25f), {}, ScreenSize::kCanvas));
    addTopBar(kit, menu, *screen);
    // Back on the menu asks first: a press too many after closing a screen must not leave the game.
    engine::Ref<UI_Main> self = screen;
    // The handler holds a Ref rather than the bare pointer and checks it on each press, so a Back
    // that arrives once the screen is gone does nothing.
    UiKit::onBack(*menu, [self] {
        if (UI_Main* main = self.get()) main->askQuit();
    });
    addTitle(kit, menu);

    engine::Button* fight = kit.button(buttonName(UI_Main::Screen::kStageSelect), menu,
                                       UiKit::ButtonFace::Gold, "闯荡江湖", kFightAt, kFightSize);
    UiKit::bind(*fight, *screen, &UI_Main::btnMain, UI_Main::Screen::kStageSelect);
    // Four tiles 400 apart, centred on the middle: x is -600, -200, 200 and 600. At 300 wide they
    // leave gaps of 100; a fifth entry would need a new start and step.
    for (size_t i = 0; i < kRow.size(); ++i) {
        addTile(kit, menu, *screen, kRow[i], -600.0f + 400.0f * static_cast<float>(i));
    }
    addMarkers(menu, kit, *screen);
    addSignIn(kit, menu, *screen);
    addWarn(kit, menu, *screen);
    addScreens(kit, menu, *screen);
    // The quit panel is given the screen as well as the menu, because its buttons call back into
    // this UI_Main instead of a component of their own.
    screen->ui_quit = QuitLayout::build(kit, menu, *screen);
    return screen;
}

}  // namespace scene
