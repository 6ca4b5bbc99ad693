/*
 * Assembles the title screen under the canvas and binds its buttons to the UI_Cover component on
 * the root. The background is added first so that the title, the buttons and the advice lie over
 * it. The start button and both sound buttons call into the component, which also receives the two
 * sound objects. Positions are offsets from the centre, with y growing upwards.
 */
#include "scene/layout/CoverLayout.h"

#include "core/UI_Cover.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"

namespace scene {

namespace {

constexpr engine::Vec2 kTitleAt{0.0f, 250.0f};
constexpr engine::Vec2 kStartAt{0.0f, -250.0f};
constexpr engine::Vec2 kStartSize{440.0f, 136.0f};
constexpr engine::Vec2 kSoundAt{820.0f, 420.0f};
constexpr engine::Vec2 kSoundSize{124.0f, 124.0f};
// The two literals join into one string with a single line break. Each line has 28 full-width
// characters, about 840 units at size 30, which fits the 1000-wide band behind it.
constexpr const char* kAdvice =
    "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n"
    "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。";

void addTitle(UiKit& kit, engine::GameObject* cover) {
    const ArtLibrary& art = kit.art();
    // The swash is dark ink with its own seal: the title sits on it in paper white.
    engine::Image* swash =
        kit.image("title", cover, art.coverTitle, kTitleAt, ScreenSize::natural(*art.coverTitle, 1.0f));
    // A child of the swash with a box of the same size, so the lettering moves with the plaque.
    // The offset of -20 and 12 is measured from the swash's centre.
    engine::Text* name = kit.label(&swash->gameObject(), {.name = "title_text",
                                                          .text = "武侠",
                                                          .fontSize = 210,
                                                          .at = {-20, 12},
                                                          .box = swash->size,
                                                          .color = Palette::paper});
    name->outline = Palette::ink;
    name->outlineWidth = 5.0f;
    name->shadow = Palette::ink.withAlpha(0.6f);
    name->shadowOffset = {6, -6};
    // Hangs from the cover and not from the swash, so moving kTitleAt leaves it where it is.
    kit.label(cover, {.name = "subtitle",
                      .text = "一剑霜寒十四州",
                      .fontSize = 52,
                      .at = {0, 20},
                      .box = {900, 80},
                      .color = Palette::ink});
}

}  // namespace

UI_Cover* CoverLayout::build(UiKit& kit, engine::GameObject* canvas) {
    const ArtLibrary& art = kit.art();
    engine::GameObject* cover = kit.node("ui_cover", canvas);
    auto* screen = cover->addComponent<UI_Cover>();
    UiKit::cover(*kit.image("background", cover, art.coverBackground, {}, ScreenSize::kCanvas));
    addTitle(kit, cover);

    engine::Button* start =
        kit.button("btnStart", cover, UiKit::ButtonFace::Red, "开始游戏", kStartAt, kStartSize);
    UiKit::bind(*start, *screen, &UI_Cover::btnStart);
    // Back does nothing on the first screen: asking to leave the game is the menu's.
    UiKit::onBack(*cover);

    // The two sound buttons occupy the same spot and share btnSet, with 0 bound to the "on"
    // picture and 1 to the "off" picture. Neither is hidden here: the screen gets both objects
    // below and decides which one shows.
    engine::Button* on = kit.iconButton("btnSet(0)", cover, art.soundOn, kSoundAt, kSoundSize);
    UiKit::bind(*on, *screen, &UI_Cover::btnSet, 0);
    engine::Button* off = kit.iconButton("btnSet(1)", cover, art.soundOff, kSoundAt, kSoundSize);
    UiKit::bind(*off, *screen, &UI_Cover::btnSet, 1);
    screen->btn_set_on = &on->gameObject();
    screen->btn_set_off = &off->gameObject();

    // The advice crosses the dark hill and the pale water: a band of paper gives it one ground to be read on.
    kit.fill("advice_band", cover, Palette::paper.withAlpha(0.7f), {0, -470}, {1000, 92});
    // Centred on the band, at the same height of -470; move the two together.
    kit.label(cover, {.name = "advice",
                      .text = kAdvice,
                      .fontSize = 30,
                      .at = {0, -470},
                      .box = {1400, 80},
                      .color = Palette::ink});
    return screen;
}

}  // namespace scene
