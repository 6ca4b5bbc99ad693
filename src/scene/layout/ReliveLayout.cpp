/*
 * Builds the revive offer with its UI_Relive behaviour on the root, three lines of text on the
 * paper, and an accept and a refuse button bound to that behaviour.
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
// Used with both signs to mirror the buttons about the centre: 460 between centres less a width of
// 380 leaves a gap of 80.
constexpr float kButtonX = 230.0f;
constexpr float kButtonY = -200.0f;

}  // namespace

UI_Relive* ReliveLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_relive", canvas);
    auto* relive = root->addComponent<UI_Relive>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "复活", 66, Palette::cinnabar);
    kit.label("line", paper, "侠客力竭倒地！", 44, {0, 80}, {900, 70}, Palette::ink);
    kit.label("offer", paper, "观看视频即可满血复活，继续战斗", 38, {0, 10}, {900, 64}, Palette::inkSoft);
    kit.label("note", paper, "每场战斗仅可复活一次", 32, {0, -55}, {900, 56}, Palette::paperShade);

    engine::Button* video = kit.button("btnVideo", paper, UiKit::ButtonFace::Gold, "看视频复活",
                                       {kButtonX, kButtonY}, kButtonSize);
    UiKit::bind(*video, *relive, &UI_Relive::btnVideo);
    engine::Button* refuse =
        kit.button("btnNo", paper, UiKit::ButtonFace::Jade, "放弃", {-kButtonX, kButtonY}, kButtonSize);
    UiKit::bind(*refuse, *relive, &UI_Relive::btnNo);
    // Going back counts as refusing, so the back action can never start a video the player did not
    // ask for.
    UiKit::onBack(*root, refuse);
    return relive;
}

}  // namespace scene
