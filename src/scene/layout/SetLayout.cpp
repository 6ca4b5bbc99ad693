/*
 * Builds the settings dialog from a table of rows and wires it to UI_Set. The UI_Set component
 * goes on the root first, because each row stores its bar and its percentage text in that
 * component's arrays. A row's two step buttons call one handler, with 0 for down and 1 for up, and
 * the close button also serves the back action.
 */
#include "scene/layout/SetLayout.h"

#include <array>

#include "engine/ui/Image.h"
#include "scene/art/Palette.h"
#include "scene/layout/UiKit.h"
#include "screens/UI_Set.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{1100.0f, 680.0f};
constexpr float kFirstRowY = 70.0f;
constexpr float kRowStep = 150.0f;
constexpr float kNameX = -370.0f;
constexpr engine::Vec2 kStepSize{116.0f, 112.0f};
constexpr float kDownX = -180.0f;
constexpr float kUpX = 330.0f;
constexpr engine::Vec2 kBarAt{75.0f, 0.0f};
// With the step buttons 116 wide at -180 and 330, the bar's span of -105 to 255 leaves a gap of 17
// units on both sides.
constexpr engine::Vec2 kBarSize{360.0f, 40.0f};
constexpr engine::Vec2 kCloseSize{320.0f, 112.0f};

struct RowLook {
    int row;
    const char* name;
    const char* down;  // the buttons' names, as the handlers they press
    const char* up;
    void (UI_Set::*handler)(int);
};

// One entry for each of UI_Set::kRows: too many won't compile, but a missing one would be
// zero-filled, with null texts and a null handler.
constexpr std::array<RowLook, UI_Set::kRows> kRowLooks = {{
    {UI_Set::Row::kMusic, "音乐", "btnMusic(0)", "btnMusic(1)", &UI_Set::btnMusic},
    {UI_Set::Row::kEffects, "音效", "btnEffects(0)", "btnEffects(1)", &UI_Set::btnEffects},
}};

void addRow(UiKit& kit, engine::GameObject* paper, UI_Set& set, const RowLook& look) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(look.row);
    engine::GameObject* row = kit.node(look.row == UI_Set::Row::kMusic ? "music" : "effects", paper, {0, y});
    kit.label(row, {.name = "name",
                    .text = look.name,
                    .fontSize = 46,
                    .at = {kNameX, 0},
                    .box = {160, 70},
                    .color = Palette::ink});
    engine::Button* down = kit.button(look.down, row, UiKit::ButtonFace::Jade, "－", {kDownX, 0}, kStepSize);
    UiKit::bind(*down, set, look.handler, 0);
    engine::Button* up = kit.button(look.up, row, UiKit::ButtonFace::Jade, "＋", {kUpX, 0}, kStepSize);
    UiKit::bind(*up, set, look.handler, 1);
    kit.fill("track", row, Palette::inkDeep.withAlpha(0.8f), kBarAt, kBarSize);
    // Starts full: 352 by 32, its left end at 75 - 176 = -101, which is 4 units inside the track's
    // left end at -105.
    engine::Image* bar = kit.fill("img_volume", row, Palette::gold,
                                  {kBarAt.x - (kBarSize.x - 8.0f) * 0.5f, 0}, kBarSize - engine::Vec2{8, 8});
    // The pivot on the left edge holds that end still, so a narrower bar shrinks toward the left.
    bar->pivot = {0.0f, 0.5f};
    set.img_volume[look.row] = bar;
    engine::Text* value = kit.label(row, {.name = "txt_volume",
                                          .text = "100%",
                                          .fontSize = 34,
                                          .at = kBarAt,
                                          .box = kBarSize,
                                          .color = Palette::paper});
    set.txt_volume[look.row] = UiKit::outlined(value, Palette::ink, 3.0f);
}

}  // namespace

UI_Set* SetLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_set", canvas);
    auto* set = root->addComponent<UI_Set>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "设置", 66, Palette::ink);
    for (const RowLook& look : kRowLooks)
        addRow(kit, paper, *set, look);
    // Where a third row would stand, 20 units lower: 70 - 300 - 20 = -250.
    engine::Button* close = kit.button("btnClose", paper, UiKit::ButtonFace::Red, "关闭",
                                       {0, kFirstRowY - kRowStep * 2.0f - 20.0f}, kCloseSize);
    UiKit::bind(*close, *set, &UI_Set::btnClose);
    UiKit::onBack(*root, close);
    return set;
}

}  // namespace scene
