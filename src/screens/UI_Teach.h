#pragma once

#include "engine/Behaviour.h"

// The tutorial shown over the very first battle; the battle stands still until it is closed.
class UI_Teach final : public engine::BehaviourOf<UI_Teach> {
public:
    void show();
    void btnClose();
};
