#pragma once

#include "engine/Behaviour.h"

namespace engine {

// Fades everything under its object together, and can hold back input.
class CanvasGroup final : public BehaviourOf<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;    // buttons under it answer clicks
    bool blocksRaycasts = true;  // widgets under it can take the pointer at all
};

}  // namespace engine
