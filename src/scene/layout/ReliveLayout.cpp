/*
 * Builds the revive offer under the canvas: UI_Relive on the root, three lines of text on the
 * paper, and two buttons that call the component. Nothing is decided here; watching the video and
 * giving up are both left to the component's handlers.
 */
#include "scene/layout/ReliveLayout.h"

#include "battle/UI_Relive.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{1040.0f, 640.0f};
constexpr engine::Vec2 kButtonSize{380.0f, 116.0f};
// At 230 to either side and 380 wide, the buttons leave 80 between them and end at 420, within the
// panel's half width of 520.
constexpr float kButtonX = 230.0f;
constexpr float kButtonY = -200.0f;

}  // namespace

UI_Relive* ReliveLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_relive", canvas);
    auto* relive = root->addComponent<UI_Relive>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "复活", 66, Palette::cinnabar);
    // The three lines sit closely stacked: their boxes cover y from 115 to 45, 42 to -22 and -27
    // to -83, so a taller box would overlap its neighbour.
    kit.label(paper, {.name = "line",
                      .text = "侠客力竭倒地！",
                      .fontSize = 44,
                      .at = {0, 80},
                      .box = {900, 70},
                      .color = Palette::ink});
    kit.label(paper, {.name = "offer",
                      .text = "观看视频即可满血复活，继续战斗",
                      .fontSize = 38,
                      .at = {0, 10},
                      .box = {900, 64},
                      .color = Palette::inkSoft});
    kit.label(paper, {.name = "note",
                      .text = "每场战斗仅可复活一次",
                      .fontSize = 32,
                      .at = {0, -55},
                      .box = {900, 56},
                      .color = Palette::paperShade});

    engine::Button* video = kit.button("btnVideo", paper, UiKit::ButtonFace::Gold, "看视频复活",
                                       {kButtonX, kButtonY}, kButtonSize);
    UiKit::bind(*video, *relive, &UI_Relive::btnVideo);
    engine::Button* refuse =
        kit.button("btnNo", paper, UiKit::ButtonFace::Jade, "放弃", {-kButtonX, kButtonY}, kButtonSize);
    UiKit::bind(*refuse, *relive, &UI_Relive::btnNo);
    // Back counts as giving up, so it can't start a video by accident.
    UiKit::onBack(*root, refuse);
    return relive;
}

}  // namespace scene
