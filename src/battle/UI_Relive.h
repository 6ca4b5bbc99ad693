#pragma once

#include "engine/Behaviour.h"

// The offer to revive once per battle by watching a video; the battle stands still while it is open.
class UI_Relive final : public engine::BehaviourOf<UI_Relive> {
public:
    void show();
    void btnVideo();
    void videoSuccess();
    void btnNo();
};
