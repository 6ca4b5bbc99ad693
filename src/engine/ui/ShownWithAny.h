#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Tracked.h"

namespace engine {

// Keeps `parts` shown exactly while at least one of `watched` is active itself, from the next update:
// a backing that belongs with marks which other code shows and hides (hollow stars under the earned
// ones, gone when a tile has no stars at all).
class ShownWithAny final : public BehaviourOf<ShownWithAny> {
public:
    std::vector<Ref<GameObject>> watched;
    std::vector<Ref<GameObject>> parts;

    void update() override;
};

}  // namespace engine
