#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// A floating hit number: rises one unit in half a second and goes.
class SpNum final : public engine::BehaviourOf<SpNum> {
public:
    engine::Ref<engine::Text> txt_num;

    // Type 0 white, 1 "+" yellow, 10 "+" green, 11 the template's own colour.
    void init(int t_num, int type);
    void moveOver();
};
