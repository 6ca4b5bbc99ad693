#include "scene/layout/MainLayout.h"

#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"
#include "screens/UI_Main.h"

namespace scene {

namespace {

constexpr float kBarHeight = 112.0f;
constexpr engine::Vec2 kStartSize{480.0f, 144.0f};

void addMoneyBar(UiKit& kit, engine::GameObject* menu, UI_Main& screen) {
    const float y = ScreenSize::kCanvas.y * 0.5f - kBarHeight * 0.5f;
    engine::Image* bar = kit.fill("top_bar", menu, Palette::night.withAlpha(0.55f), {0, y},
                                  {ScreenSize::kCanvas.x, kBarHeight});
    engine::GameObject* row = &bar->gameObject();
    kit.image("coin", row, kit.art().coin, {-860, 0}, {76, 76});
    engine::Text* money = kit.label("txt_money", row, "0", 48, {-660, 0}, {300, 80}, Palette::gold);
    money->alignment = engine::Text::Alignment::Left;
    money->outline = Palette::ink;
    screen.txt_money = money;
}

}  // namespace

UI_Main* MainLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* menu = kit.node("ui_main", canvas);
    auto* screen = menu->addComponent<UI_Main>();
    kit.image("background", menu, kit.art().coverBackground, {}, ScreenSize::kCanvas);
    kit.fill("veil", menu, Palette::night.withAlpha(0.35f), {}, ScreenSize::kCanvas);
    addMoneyBar(kit, menu, *screen);

    engine::Text* title = kit.label("title", menu, "江湖", 150, {0, 250}, {800, 200}, Palette::paper);
    title->outline = Palette::ink;
    title->outlineWidth = 4.0f;
    kit.label("subtitle", menu, "第一关 · 风起青萍", 46, {0, 110}, {800, 70}, Palette::ink);

    engine::Button* start =
        kit.button("btnStartGame", menu, UiKit::ButtonFace::Gold, "闯荡江湖", {0, -150}, kStartSize);
    UiKit::bind(*start, *screen, &UI_Main::btnStartGame);
    return screen;
}

}  // namespace scene
