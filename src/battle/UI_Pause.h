#pragma once

#include "engine/Behaviour.h"

// The pause screen: go on with the battle, or leave it with nothing paid; the settings from here too.
class UI_Pause final : public engine::BehaviourOf<UI_Pause> {
public:
    void show();
    void btnContinue();
    void btnExit();
    // Opens the settings panel over the pause screen; the battle stays stopped.
    void btnSettings();

private:
    void close();
};
