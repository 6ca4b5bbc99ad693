#pragma once

#include "engine/Behaviour.h"

// The pause screen: go on with the battle, or leave it with nothing paid.
class UI_Pause final : public engine::BehaviourOf<UI_Pause> {
public:
    void show();
    void btnContinue();
    void btnExit();

private:
    void close();
};
