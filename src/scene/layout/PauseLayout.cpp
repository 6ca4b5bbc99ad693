/*
 * Builds the pause panel under the canvas, with UI_Pause on its root and three buttons on the
 * paper that call it: resume, leave the fight, and settings. The component is returned so the
 * caller can reach the panel through it.
 */
#include "scene/layout/PauseLayout.h"

#include "battle/UI_Pause.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{880.0f, 680.0f};
constexpr engine::Vec2 kButtonSize{420.0f, 120.0f};
// With the offsets used below, the settings button is centred at (-265, 230) on the 880 by 680
// panel and covers y from 175 to 285, clear of the resume button, whose top is at 130.
constexpr engine::Vec2 kSettingsSize{180.0f, 110.0f};

}  // namespace

UI_Pause* PauseLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_pause", canvas);
    auto* pause = root->addComponent<UI_Pause>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "暂停", 66, Palette::ink);

    engine::Button* resume =
        kit.button("btnContinue", paper, UiKit::ButtonFace::Red, "继续战斗", {0, 70}, kButtonSize);
    UiKit::bind(*resume, *pause, &UI_Pause::btnContinue);
    // Back resumes the fight, so leaving, which costs the battle's gains, takes a press on its own
    // button.
    UiKit::onBack(*root, resume);
    engine::Button* leave =
        kit.button("btnExit", paper, UiKit::ButtonFace::Jade, "退出战斗", {0, -90}, kButtonSize);
    UiKit::bind(*leave, *pause, &UI_Pause::btnExit);
    kit.label(paper, {.name = "note",
                      .text = "退出战斗将失去本场所得",
                      .fontSize = 32,
                      .at = {0, -205},
                      .box = {700, 56},
                      .color = Palette::inkSoft});
    // Across the title from the seal.
    engine::Button* settings =
        kit.button("btnSettings", paper, UiKit::ButtonFace::Jade, "设置",
                   {-kPanelSize.x * 0.5f + 175.0f, kPanelSize.y * 0.5f - 110.0f}, kSettingsSize);
    UiKit::bind(*settings, *pause, &UI_Pause::btnSettings);
    return pause;
}

}  // namespace scene
