#pragma once

#include "engine/Behaviour.h"

// The reward display. A stand-in until its own work lands: it opens its object and remembers the kind
// it was asked for, nothing more.
class UI_Get final : public engine::BehaviourOf<UI_Get> {
public:
    int shown_index = -1;  // the kind of the last init: 0 ordinary draw, 1 premium draw, 2 elixir

    void show();
    void init(int index);
};
