/*
 * Compares colours exactly; an unset `watched` hides the children, and setActive() is called only
 * on a change.
 */
#include "engine/ui/ShownWhileColored.h"

#include "engine/ui/Graphic.h"

namespace engine {

void ShownWhileColored::update() {
    const bool shown = watched && watched->color == color;
    for (GameObject* child : gameObject().children())
        if (child->activeSelf() != shown) child->setActive(shown);
}

}  // namespace engine
