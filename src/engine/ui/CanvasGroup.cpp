/*
 * Answers what the canvas groups above an object add up to. The three queries share one walk from
 * the object to the root, and their visitors decide whether it goes on.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

// Calls `visit` for every enabled group from `object` up to the root; stops when it returns false.
template <class Visit>
void forEachGroupAbove(const GameObject& object, Visit&& visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (size_t i = 0; i < o->behaviourCount(); ++i) {
            auto* g = dynamic_cast<const CanvasGroup*>(o->behaviour(i));
            if (g && g->enabled() && !visit(*g)) return;
        }
    }
}

}  // namespace

float CanvasGroup::alphaOf(const GameObject& object) {
    float alpha = 1.0f;
    forEachGroupAbove(object, [&alpha](const CanvasGroup& g) {
        // Alphas multiply, so two nested groups at 0.5 give 0.25; with no group the result stays
        // 1.
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::interactableOf(const GameObject& object) {
    bool result = true;
    // The assignment's value is also the signal to go on, so the first group that says false ends
    // the walk and settles the answer.
    forEachGroupAbove(object, [&result](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::blocksRaycastsOf(const GameObject& object) {
    bool result = true;
    forEachGroupAbove(object, [&result](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

}  // namespace engine
