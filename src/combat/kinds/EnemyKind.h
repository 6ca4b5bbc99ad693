#pragma once

#include "engine/Math.h"
#include "engine/Tracked.h"

class EnemyGame;
class Spawner;

namespace engine {
class GameObject;
}

// What one enemy kind decides for itself; the rest (stats, timers, the walk, touch, hits, death) is
// EnemyGame's and the same for every kind. The plain kind only walks. Kinds hold no state: an
// enemy's state stays in its EnemyGame fields, so one instance serves every enemy of the kind.
class EnemyKind {
public:
    // The enemy E and the hero H at the start of the step, and the distance between them.
    struct Sight {
        engine::Vec3 e;
        engine::Vec3 h;
        float d;
    };

    EnemyKind() = default;
    EnemyKind(const EnemyKind&) = delete;
    EnemyKind& operator=(const EnemyKind&) = delete;
    virtual ~EnemyKind() = default;

    // Once at init, after the life bar is shown and before the boss parts: the kind's own parts.
    virtual void initParts(EnemyGame& enemy, Spawner& spawner) const;
    // In a free step; true when the enemy walks on this step.
    virtual bool decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const;
    // Whether running into the hero strikes it, without cool-down, through the body's trigger.
    virtual bool strikesOnContact() const;
    // After a touch has hurt the hero.
    virtual void afterTouch(EnemyGame& enemy) const;
    // At death, after the death effect and before the enemy's parts go.
    virtual void onDeath(EnemyGame& enemy, Spawner& spawner, engine::Vec3 e) const;

    static void showPart(const engine::Ref<engine::GameObject>& part, bool shown);
};
