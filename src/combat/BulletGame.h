#pragma once

#include "engine/Behaviour.h"

class EnemyGame;

// Every projectile, the hero's and the enemies' alike. The spawner pushes it once; its type decides
// what a contact does.
class BulletGame final : public engine::BehaviourOf<BulletGame> {
public:
    // The projectile types (`bullet_index`).
    struct Type {
        // The hero's: an ordinary hit on each enemy crossed, flying on.
        static constexpr int kSweeping = 0;
        static constexpr int kRingBlade = 1;  // also the one type a side does not end
        static constexpr int kSweeping3 = 3;
        static constexpr int kSweeping4 = 4;
        static constexpr int kSweeping13 = 13;
        static constexpr int kSpinning = 11;  // its picture turns as well
        // The hero's: a heavy hit on the first enemy, used up.
        static constexpr int kHeavy5 = 5;
        static constexpr int kHeavy12 = 12;
        // The hero's: an ordinary hit, used up at the first enemy unless `can_through`.
        static constexpr int kPiercing = 10;
        // The enemies'.
        static constexpr int kEnemyShot = 102;    // used up on the hero
        static constexpr int kPoisonCloud = 105;  // poisons while overlapping, for kCloudSeconds
        static constexpr int kRingShot = 110;     // hurts at every new contact
        static constexpr int kPoisonTrail = 112;  // as the cloud, for kTrailSeconds
    };

    bool bullet_us = false;  // true: hurts enemies; false: hurts the hero
    int bullet_index = 0;
    int bullet_atk = 0;
    int can_through = 0;
    int can_deal = 0;  // 1 once used up
    engine::Ref<engine::GameObject> img_bullet;
    float bullet_angle = 0.0f;
    float counter_bullet = 0.0f;
    int hit_source = -1;  // template: what the hero's hits count under in the battle's tally (HitTally)

    void init(bool is_us);

    void physicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

private:
    void hitEnemy(const engine::GameObject& body);
    void hit(EnemyGame* enemy, int is_big);
    void hitHero();
    void useUp();
};
