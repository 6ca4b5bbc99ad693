#pragma once

#include <vector>

#include "combat/EnemyData.h"
#include "combat/HubFace.h"

namespace engine {
class Camera;
}
class EnemyGame;

// The running battle as its objects read and change it: its outcome, the hero's bars, the boss's bar,
// the enemy rows and factors, the level-up choice and the camera.
class BattleState : public HubFace<BattleState> {
public:
    enum class WinType { None = 0, Win = 1, Lose = 2, Count = 3 };

    virtual WinType winState() const = 0;
    // The hero has fallen: the battle ends as lost after its delay.
    virtual void loseBattle() = 0;
    // The boss's death effect is over.
    virtual void dealWin() = 0;
    virtual void dealUI() = 0;
    virtual void roleRelive() = 0;
    virtual void dealBossHp(EnemyGame& sp_boss) = 0;
    // The boss is dead: its bar hides and the stage is won once its death effect ends.
    virtual void bossDied() = 0;

    // The battle's enemy rows, and the factors of its current step on their life and attack.
    virtual const std::vector<EnemyData>& enemyRows() const = 0;
    virtual float lifeFactor() const = 0;
    virtual float attackFactor() const = 0;

    // The level-up choice: the skill bar redrawn after it, and the choice closed.
    virtual void dealGameSkUI() = 0;
    virtual void closeLevelUp() = 0;
    // None before the battle's camera is built.
    virtual const engine::Camera* battleCamera() const = 0;
};
