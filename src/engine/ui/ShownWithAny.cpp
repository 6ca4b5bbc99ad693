/*
 * With nothing in `watched` set and active, `parts` are hidden; unset entries are skipped, and
 * setActive() is called only on a change.
 */
#include "engine/ui/ShownWithAny.h"

#include <algorithm>

namespace engine {

void ShownWithAny::update() {
    const bool any = std::any_of(watched.begin(), watched.end(),
                                 [](const Ref<GameObject>& o) { return o && o->activeSelf(); });
    for (const Ref<GameObject>& part : parts)
        if (part && part->activeSelf() != any) part->setActive(any);
}

}  // namespace engine
