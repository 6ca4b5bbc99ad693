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

}  // namespace

UI_Pause* PauseLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_pause", canvas);
    auto* pause = root->addComponent<UI_Pause>();
    kit.fill("veil", root, UiKit::kVeil, {}, ScreenSize::kCanvas, true);

    engine::GameObject* paper = &kit.panel("panel", root, {0, -10}, kPanelSize)->gameObject();
    kit.label("title", paper, "暂停", 66, {0, 235}, {700, 96}, Palette::ink);
    kit.image("seal", paper, kit.art().seal, {340, 230}, {96, 96});
    kit.fill("rule", paper, Palette::cinnabar.withAlpha(0.55f), {0, 178}, {660, 4});

    engine::Button* resume =
        kit.button("btnContinue", paper, UiKit::ButtonFace::Red, "继续战斗", {0, 70}, kButtonSize);
    UiKit::bind(*resume, *pause, &UI_Pause::btnContinue);
    engine::Button* leave =
        kit.button("btnExit", paper, UiKit::ButtonFace::Jade, "退出战斗", {0, -90}, kButtonSize);
    UiKit::bind(*leave, *pause, &UI_Pause::btnExit);
    kit.label("note", paper, "退出战斗将失去本场所得", 32, {0, -205}, {700, 56}, Palette::inkSoft);
    return pause;
}

}  // namespace scene
