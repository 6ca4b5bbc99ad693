/*
 * Keeps a button's tint in step with its state and forwards clicks to its handler. State changes
 * and the frame update both end in applyLook(), which writes the tint to the target graphic, if
 * there is one.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::update() {
    refreshLook();
}

void Button::onDisable() {
    // Forgotten here so that the button doesn't come back still looking held.
    pressed_ = false;
    applyLook(Color::white());
}

void Button::click() {
    if (onClick) onClick(argument);
}

bool Button::isInteractable() const {
    return interactable && CanvasGroup::interactableOf(gameObject());
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed;
    refreshLook();  // this frame already, before the updates
}

void Button::refreshLook() const {
    // The disabled look wins over the pressed one.
    if (!isInteractable()) {
        applyLook(kDisabledTint);
        return;
    }
    applyLook(pressed_ ? kPressedTint : Color::white());
}

Graphic* Button::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void Button::applyLook(Color tint) const {
    if (Graphic* g = target()) g->stateTint = tint;
}

}  // namespace engine
