#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tracked.h"

namespace engine {

class Graphic;

// Keeps its own object's children shown exactly while `watched` is tinted `color`, from the next
// update: a change of look that belongs with a tint other code sets (a star tinted as not earned drawn
// hollow).
class ShownWhileColored final : public BehaviourOf<ShownWhileColored> {
public:
    Ref<Graphic> watched;
    Color color;

    void update() override;
};

}  // namespace engine
