/*
 * Polls the bar's fill each update and restyles the canvas only when full turns to hurt or back.
 * Enabling clears known_, so the look is applied afresh even if the state is unchanged.
 */
#include "scene/battle/LifeBarLook.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace scene {

void LifeBarLook::onEnable() {
    known_ = false;
    update();
}

void LifeBarLook::update() {
    const engine::Image* bar = fill.get();
    if (!bar) return;
    const bool full = bar->fillAmount >= 1.0f;
    if (known_ && full == full_) return;
    apply(full);
}

void LifeBarLook::apply(bool full) {
    full_ = full;
    known_ = true;
    engine::GameObject& canvas = gameObject();
    const engine::Vec3 scale = canvas.localScale();
    // Height comes from x, not from the current y, so repeated calls never compound: x 0.01 gives
    // y 0.004 when full and 0.01 when hurt.
    canvas.setLocalScale({scale.x, scale.x * (full ? kFullThickness : 1.0f), scale.z});
    if (engine::CanvasGroup* fade = group.get()) fade->alpha = full ? kFullAlpha : 1.0f;
}

}  // namespace scene
