#pragma once

#include "core/SingletonBehaviour.h"

// The battle screen and director. A stand-in until its own work lands: show() opens its object and nothing more.
class UI_Game final : public engine::BehaviourOf<UI_Game, SingletonBehaviour<UI_Game>> {
public:
    void show();
};
