#pragma once

#include <string>

#include "battle/EnemyData.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Armature;
class Collider;
class CrowdAgent2D;
class Image;
class Rigidbody2D;
}  // namespace engine

class UI_Game;

// One enemy or boss of a battle. Spawned from a template under the battle's sp_layer, it walks to the
// hero and, by its kind, charges, shoots, lurks, leaves poison behind, calls the giant hands, grows a
// poison area or spins blades; it hurts the hero by touch and dies of the hero's hits.
class EnemyGame final : public engine::BehaviourOf<EnemyGame> {
public:
    enum class EnemyType {
        Enemy0 = 0,  // walker
        Enemy1 = 1,  // charger
        Enemy2 = 2,  // shooter
        Enemy3 = 3,
        Enemy4 = 4,  // lurker
        Enemy5 = 5,  // leaves poison
        E6 = 6,
        E7 = 7,
        E8 = 8,
        E9 = 9,
        Boss0 = 10,  // pattern by boss_index
        Boss1 = 11,  // lurking boss
        Boss2 = 12,  // leaves poison every second
    };
    static constexpr int kFirstBoss = static_cast<int>(EnemyType::Boss0);

    // The states of `in_attack`.
    struct AttackState {
        static constexpr int kFree = 0;
        static constexpr int kPause = 2;  // after an attack, until `counter_delay` runs out
        static constexpr int kCharge = 20;
    };
    // The states of `chongji_state`, the charge of kind 1.
    struct ChargeState {
        static constexpr int kNone = 0;
        static constexpr int kWindUp = 1;
        static constexpr int kRun = 2;
    };
    // The codes of `makeEfxAct`.
    struct Act {
        static constexpr int kIdle = 0;
        static constexpr int kWalk = 1;
        static constexpr int kAttackOnce = 10;
        static constexpr int kAttackLoop = 20;
    };
    // The `is_big` of `addHit`: which number shows the hit.
    static constexpr int kOrdinaryNumber = 0;
    static constexpr int kBigNumber = 1;

    engine::Ref<engine::GameObject> en_canvas;  // own life bar (ordinary kinds)
    engine::Ref<engine::GameObject> en_body;    // "enemy_body" trigger
    engine::Ref<engine::GameObject> en_toawrd;  // charge indicator, kind 1
    int enemy_index = 0;
    int boss_index = 0;
    int enemy_data_index = 0;
    int bullet_flash_index = -1;
    engine::Ref<engine::Armature> sp_efx;
    int act_index = -1;
    float move_speed = 0.0f;
    int in_attack = AttackState::kFree;
    float counter_delay = 0.0f;
    int enemy_atk = 0;
    int enemy_hp = 0;
    int enemy_max_hp = 0;
    engine::Ref<engine::Image> img_hp;
    float counter_hand = 0.0f;
    int chongji_state = ChargeState::kNone;
    float chongji_time = 0.0f;
    engine::Vec3 chongjiDir;
    bool is_be_hit = false;
    float hit_time = 0.0f;
    bool is_fire = false;
    float fire_time = 0.0f;
    bool is_area = false;
    float area_time = 0.0f;
    bool is_atking = false;
    float atking_delay = 1.0f;
    float counter_atking = 0.0f;
    EnemyData en_data;
    bool can_be_attack = true;
    bool is_jing_ying = false;
    int baozou_state = 0;
    engine::Ref<engine::GameObject> boss1_layer;
    float boss1_area = 1.0f;
    engine::Ref<engine::GameObject> atk_layer;  // blades of boss pattern 3, optional
    float atk3_roation = 0.0f;
    float atk3_time = 0.0f;
    float atk3_state = 0.0f;

    bool isBoss() const { return enemy_index >= kFirstBoss; }

    void init();
    // Each hit answers whether it landed: a charging or dying enemy, and one whose burn or area mark
    // is still on, ignores it.
    bool addHit(int del_hp, int is_big);
    bool addHit_fire(int del_hp);
    bool addHit_area(int del_hp);
    void addHit_flash(int del_hp, int index);
    void dealHp();
    void dealColor(engine::Color color);
    void turnLeft(bool is_left);
    void makeEfxAct(int index);
    void OnAnimationEvent(const std::string& animationName);

    void physicsStep() override;
    void onCollisionStay(engine::Collider& other) override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void initStats(const UI_Game& game);
    void initBossParts(UI_Game& game);
    void armParts();
    void stepTimers(float dt);
    void stepBlades(float dt);
    // The kind's decision in a free step; true when the enemy walks on this step.
    bool decide(UI_Game& game, engine::Vec3 e, engine::Vec3 h, float dt);
    bool decideBoss(UI_Game& game, engine::Vec3 e, engine::Vec3 h, float d, float dt);
    bool lurk(float d, float range, bool withCanvas);
    void act(UI_Game& game);
    void walk(engine::Vec3 e, engine::Vec3 h);
    void keepOnGround();
    void faceHero(engine::Vec3 e, engine::Vec3 h);
    void startCharge(engine::Vec3 e, engine::Vec3 h);
    void stepCharge(float dt);
    void startBlades();
    void goBerserk();
    void die(UI_Game& game, engine::Vec3 e);
    void hurtHero(UI_Game* game) const;
    void setColliders(bool enabled);
    void setSolid(bool enabled);
    void listenComplete();
    // Hits, steps and contacts that arrive between the killing blow and the end of the frame are void.
    bool isDead() const { return gameObject().isDestroyRequested(); }

    engine::Ref<engine::Rigidbody2D> rigidbody_;     // moves the enemy by velocity
    engine::Vec2 velocity_;                          // this step's walk or run
    engine::Ref<engine::Collider> solid_collider_;   // the capsule on the root
    engine::Ref<engine::Collider> body_collider_;    // the trigger on en_body
    engine::Ref<engine::CrowdAgent2D> crowd_agent_;  // keeps the feet out of other enemies' feet
    bool listens_complete_ = false;                  // OnAnimationEvent is registered on sp_efx
};
