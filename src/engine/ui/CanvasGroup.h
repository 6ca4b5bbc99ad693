#pragma once

#include "engine/Behaviour.h"

namespace engine {

// Fades everything under its object together, and can hold back input.
class CanvasGroup final : public BehaviourOf<CanvasGroup> {
public:
    CanvasGroup() : BehaviourOf(RenderRole::CanvasGroup) {}

    float alpha = 1.0f;
    bool interactable = true;    // buttons under it answer clicks
    bool blocksRaycasts = true;  // widgets under it can take the pointer at all

    // Product of the alphas of the enabled groups on `object` and its ancestors.
    static float alphaOf(const GameObject& object);
    // False when any enabled group on `object` or an ancestor says so.
    static bool interactableOf(const GameObject& object);
    static bool blocksRaycastsOf(const GameObject& object);
};

}  // namespace engine
