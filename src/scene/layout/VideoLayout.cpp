/*
 * Assembles the reward-video dialog as one object tree under the canvas and wires it to a UI_Video
 * component on its root. Both answer buttons call the same handler and differ only in the
 * argument, 0 for close and 1 for watch. The message label starts empty and is handed to the
 * component.
 */
#include "scene/layout/VideoLayout.h"

#include "core/UI_Video.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{1080.0f, 640.0f};
// Just above UiKit::kLeastTouch (110) in height, so the touch area is no larger than the art.
constexpr engine::Vec2 kAnswerSize{340.0f, 112.0f};
constexpr float kAnswerX = 220.0f;
// The buttons span -256 to -144, leaving 54 units below the message box, which ends at -90.
constexpr float kAnswerY = -200.0f;

}  // namespace

UI_Video* VideoLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_video", canvas);
    auto* video = root->addComponent<UI_Video>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "观看视频", 58, Palette::ink);
    engine::Text* question = kit.label(paper, {.name = "txt_video",
                                               .text = "",
                                               .fontSize = 44,
                                               .at = {0, 25},
                                               .box = {860, 230},
                                               .color = Palette::inkSoft});
    question->lineSpacing = 1.3f;
    video->txt_video = question;

    engine::Button* close =
        kit.button("btnVideo(0)", paper, UiKit::ButtonFace::Jade, "关闭", {-kAnswerX, kAnswerY}, kAnswerSize);
    UiKit::bind(*close, *video, &UI_Video::btnVideo, 0);
    // Back counts as closing, never as agreeing to watch.
    UiKit::onBack(*root, close);
    engine::Button* watch = kit.button("btnVideo(1)", paper, UiKit::ButtonFace::Red, "观看视频",
                                       {kAnswerX, kAnswerY}, kAnswerSize);
    UiKit::bind(*watch, *video, &UI_Video::btnVideo, 1);
    return video;
}

}  // namespace scene
