#pragma once

#include "engine/Behaviour.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/render/SpriteRenderer.h"

namespace app {

// Walks the placeholder hero under the joystick until the game's own scene replaces it.
class PlaceholderHero final : public engine::BehaviourOf<PlaceholderHero> {
public:
    engine::Ref<engine::VirtualJoystick> joystick;
    engine::Ref<engine::SpriteRenderer> body;
    float speed = 4.0f;  // world units per second

    void physicsStep() override;
};

}  // namespace app
