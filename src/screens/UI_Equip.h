#pragma once

#include "engine/Behaviour.h"

// The martial-art loadout. A stand-in until its own work lands: it opens and closes its object, nothing
// more.
class UI_Equip final : public engine::BehaviourOf<UI_Equip> {
public:
    void show();
    void btnClose();
};
