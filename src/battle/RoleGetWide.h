#pragma once

#include "battle/SpItem.h"
#include "engine/Behaviour.h"

class UI_Game;

// The hero's pick-up range: collects every item it touches.
class RoleGetWide final : public engine::BehaviourOf<RoleGetWide> {
public:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void collect(UI_Game& game, const SpItem& item);
};
