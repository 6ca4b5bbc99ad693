/*
 * Builds the message box on the shared dialog and gives UI_TS the text object, which starts out
 * empty. The one button closes the box, and the back action is given the same button.
 */
#include "scene/layout/TsLayout.h"

#include "scene/art/Palette.h"
#include "scene/layout/UiKit.h"
#include "screens/UI_TS.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{1120.0f, 600.0f};
// Centred at y 10, the text runs from -115 to 135: under the dialog's rule at 140 and above the
// button, whose top edge is at -146.
constexpr engine::Vec2 kTextBox{900.0f, 250.0f};

}  // namespace

UI_TS* TsLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_ts", canvas);
    auto* box = root->addComponent<UI_TS>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "提示", 66, Palette::ink);
    // A notice names what it asks for in bright runs that the paper alone would wash out.
    box->txt_ts = UiKit::brightRunsEdged(kit.label(paper, {.name = "txt_ts",
                                                           .text = "",
                                                           .fontSize = 40,
                                                           .at = {0, 10},
                                                           .box = kTextBox,
                                                           .color = Palette::inkSoft}));
    engine::Button* close =
        kit.button("btnClose", paper, UiKit::ButtonFace::Red, "确定", {0, -200}, {320, 108});
    UiKit::bind(*close, *box, &UI_TS::btnClose);
    UiKit::onBack(*root, close);
    return box;
}

}  // namespace scene
