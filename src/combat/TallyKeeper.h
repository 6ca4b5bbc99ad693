#pragma once

#include "combat/BattleTally.h"
#include "combat/HubFace.h"

// The running battle's tally, which the hero's hits and his invincible time count into.
class TallyKeeper : public HubFace<TallyKeeper> {
public:
    virtual BattleTally& battleTally() = 0;
};
