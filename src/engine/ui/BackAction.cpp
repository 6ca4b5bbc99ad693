/*
 * Runs `action` when no button is set; otherwise checks the button's state here, because click()
 * fires whatever the state.
 */
#include "engine/ui/BackAction.h"

#include "engine/ui/Button.h"

namespace engine {

void BackAction::goBack() {
    if (!button && action) {
        action();
        return;
    }
    Button* b = button.get();
    if (!b || !b->isActiveAndEnabled() || !b->isInteractable()) return;
    b->click();
}

}  // namespace engine
