#include "scene/layout/FadeLayout.h"

#include "core/UI_Change.h"
#include "engine/ui/CanvasGroup.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"

namespace scene {

UI_Change* FadeLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* overlay = kit.node("ui_change", canvas);
    auto* group = overlay->addComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    auto* fade = overlay->addComponent<UI_Change>();
    fade->canvasGroup = group;
    // Back waits while the screen is covered: the screens swap at the fade's midpoint.
    UiKit::onBack(*overlay);
    // Sized past the canvas so that no sliver of the screen below shows at the letterbox edges.
    UiKit::veil(*kit.fill("black", overlay, engine::Color::black(), {}, ScreenSize::kCanvas * 1.02f, true));
    return fade;
}

}  // namespace scene
