/*
 * Builds the consent panel as one node under the canvas, with the Logo component on the root and
 * the visible parts on the dialog's paper. The component is created first because both answer
 * buttons are bound to it. Both answers end in the same handler and differ only in the number
 * passed: 0 for declining, 1 for accepting.
 */
#include "scene/layout/LogoLayout.h"

#include "core/Logo.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"

namespace scene {

namespace {

// Positions are measured from the panel's centre. The answers, centred 240 to either side and 330
// wide, leave 150 between them, and at -300 their lower edges lie 54 above the panel's bottom.
constexpr engine::Vec2 kPanelSize{1180.0f, 820.0f};
constexpr engine::Vec2 kAnswerSize{330.0f, 112.0f};
constexpr float kAnswerY = -300.0f;
constexpr float kAnswerX = 240.0f;

constexpr const char* kTerms =
    "欢迎来到《武侠》！在您踏入江湖之前，请仔细阅读并充分理解"
    "<color=#B8322A>《用户协议》</color>与<color=#B8322A>《隐私政策》</"
    "color>：\n"
    "一、为向您提供奖励视频等广告服务，游戏接入了第三方广告SDK，"
    "它可能获取设备型号、系统版本与网络状态等必要信息。\n"
    "二、您的游戏进度只保存在本机，我们不会上传您的存档。\n"
    "三、您可以随时在系统设置中关闭相关权限。\n"
    "点击“同意”即表示您已阅读并同意上述条款；点击“不同意”将退出游戏。";

}  // namespace

Logo* LogoLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_logo", canvas);
    auto* logo = root->addComponent<Logo>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "用户协议与隐私政策", 58, Palette::ink);
    // The box covers y from 215 down to -225, and the answers start at -244, so longer terms or a
    // larger font soon run into the buttons.
    engine::Text* terms = kit.label(paper, {.name = "terms",
                                            .text = kTerms,
                                            .fontSize = 31,
                                            .at = {0, -5},
                                            .box = {960, 440},
                                            .color = Palette::inkSoft});
    terms->alignment = engine::Text::Alignment::TopLeft;
    terms->lineSpacing = 1.25f;

    engine::Button* decline = kit.button("btnPress(0)", paper, UiKit::ButtonFace::Jade, "不同意",
                                         {-kAnswerX, kAnswerY}, kAnswerSize);
    UiKit::bind(*decline, *logo, &Logo::btnPress, 0);
    engine::Button* accept =
        kit.button("btnPress(1)", paper, UiKit::ButtonFace::Red, "同意", {kAnswerX, kAnswerY}, kAnswerSize);
    UiKit::bind(*accept, *logo, &Logo::btnPress, 1);
    // Back does nothing: declining quits the game, which must be a deliberate press.
    UiKit::onBack(*root);
    return logo;
}

}  // namespace scene
