#pragma once

#include "core/SingletonBehaviour.h"

// The bridge to the host activity's ads. A stand-in until its own work lands: show() opens its object and nothing more.
class AdsManager final : public engine::BehaviourOf<AdsManager, SingletonBehaviour<AdsManager>> {
public:
    void show();
};
