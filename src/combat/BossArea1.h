#pragma once

#include "engine/Behaviour.h"

class EnemyGame;

// The poison area that follows a boss of pattern 1 and poisons the hero standing in it.
class BossArea1 final : public engine::BehaviourOf<BossArea1> {
public:
    engine::Ref<EnemyGame> target_enemy;

    void init(EnemyGame& boss);

    void physicsStep() override;
    void onTriggerStay(engine::Collider& other) override;
};
