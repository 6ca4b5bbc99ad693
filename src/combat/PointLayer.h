#pragma once

#include "engine/Behaviour.h"

// Keeps its object on the hero, so that what hangs under it travels with him.
class PointLayer final : public engine::BehaviourOf<PointLayer> {
public:
    void physicsStep() override;
};
