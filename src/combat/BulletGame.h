#pragma once

#include "engine/Behaviour.h"

class EnemyGame;

// Every projectile, the hero's and the enemies' alike. The spawner pushes it once; its type decides
// what a contact does.
class BulletGame final : public engine::BehaviourOf<BulletGame> {
public:
    bool bullet_us = false;  // true: hurts enemies; false: hurts the hero
    int bullet_index = 0;
    int bullet_atk = 0;
    int can_through = 0;
    int can_deal = 0;  // 1 once used up
    engine::Ref<engine::GameObject> img_bullet;
    float bullet_angle = 0.0f;
    float counter_bullet = 0.0f;
    int tally_source = -1;  // the battle tally's source of its hits on enemies; below 0 counts nowhere

    void init(bool is_us);

    void physicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

private:
    void hitEnemy(const engine::GameObject& body);
    void hit(EnemyGame* enemy, int number);
    void hitHero();
    void useUp();
};
