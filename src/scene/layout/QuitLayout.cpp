/*
 * Builds the question asked before leaving the game, as a child of the menu. It has no component
 * of its own: both buttons call btnQuit on the menu's UI_Main, with 1 to leave and 0 to stay, so
 * that screen must exist first.
 */
#include "scene/layout/QuitLayout.h"

#include "scene/art/Palette.h"
#include "scene/layout/UiKit.h"
#include "screens/UI_Main.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{900.0f, 520.0f};
constexpr engine::Vec2 kButtonSize{300.0f, 116.0f};
constexpr float kButtonsY = -140.0f;
// Buttons 300 wide at 190 to either side leave 80 between them.
constexpr float kButtonsX = 190.0f;

}  // namespace

engine::GameObject* QuitLayout::build(UiKit& kit, engine::GameObject* menu, UI_Main& screen) {
    engine::GameObject* root = kit.node("ui_quit", menu);
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "退出游戏？", 66, Palette::ink);
    kit.label(paper, {.name = "txt_quit",
                      .text = "江湖路远，少侠下次再会。",
                      .fontSize = 40,
                      .at = {0, 10},
                      .box = {760, 70},
                      .color = Palette::inkSoft});
    engine::Button* yes =
        kit.button("btnQuit(1)", paper, UiKit::ButtonFace::Red, "退出", {-kButtonsX, kButtonsY}, kButtonSize);
    UiKit::bind(*yes, screen, &UI_Main::btnQuit, 1);
    engine::Button* no =
        kit.button("btnQuit(0)", paper, UiKit::ButtonFace::Jade, "取消", {kButtonsX, kButtonsY}, kButtonSize);
    UiKit::bind(*no, screen, &UI_Main::btnQuit, 0);
    // A second Back stays in the game.
    UiKit::onBack(*root, no);
    // Switched off only once it is fully built; the returned root is what the menu keeps to show
    // it by.
    root->setActive(false);
    return root;
}

}  // namespace scene
