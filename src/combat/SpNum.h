#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// A floating hit number: rises one unit in half a second and goes.
class SpNum final : public engine::BehaviourOf<SpNum> {
public:
    engine::Ref<engine::Text> txt_num;

    // The number types of `init`.
    struct Type {
        static constexpr int kHit = 0;         // white
        static constexpr int kGain = 1;        // "+", yellow
        static constexpr int kGreenGain = 10;  // "+", green
        static constexpr int kHeavy = 11;      // the template's own colour
    };

    void init(int t_num, int type);
    void moveOver();
};
