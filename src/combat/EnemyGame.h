#pragma once

#include <string>

#include "combat/EnemyData.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Armature;
class Collider;
class CrowdAgent2D;
class Image;
class Rigidbody2D;
}  // namespace engine

class BattleState;
class Spawner;

// One enemy or boss of a battle. Spawned from a template under the battle's sp_layer, it walks to the
// hero and, by its kind, charges, shoots, lurks, leaves poison behind, calls the giant hands, grows a
// poison area or spins blades; it hurts the hero by touch and dies of the hero's hits. What a kind
// decides for itself is its own class (combat/kinds), picked by EnemyKinds from `enemy_index` and, for a
// kind-10 boss, `boss_index`; the state stays in these fields, which scripts, tables and tests read.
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

    // The patterns of a kind-10 boss, by `boss_index`.
    enum class BossPattern { Hands = 0, Area = 1, Ring = 2, Blades = 3 };
    // `in_attack`: free to decide, standing after an attack until `counter_delay` runs out, charging.
    enum class AttackState { Free = 0, Pause = 2, Charge = 20 };
    // `chongji_state`, the charge of kind 1.
    enum class ChargeState { None = 0, WindUp = 1, Run = 2 };
    // `baozou_state`: a boss goes berserk once.
    enum class BaozouState { Calm = 0, Berserk = 1 };
    // `atk3_state`, the blades of boss pattern 3.
    enum class BladeState { Still = 0, Spinning = 1 };
    // `act_index` and the codes of `makeEfxAct`: the body animation now playing.
    enum class Act { None = -1, Idle = 0, Walk = 1, AttackOnce = 10, AttackLoop = 20 };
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
    Act act_index = Act::None;
    float move_speed = 0.0f;
    AttackState in_attack = AttackState::Free;
    float counter_delay = 0.0f;
    int enemy_atk = 0;
    int enemy_hp = 0;
    int enemy_max_hp = 0;
    engine::Ref<engine::Image> img_hp;
    float counter_hand = 0.0f;
    ChargeState chongji_state = ChargeState::None;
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
    BaozouState baozou_state = BaozouState::Calm;
    engine::Ref<engine::GameObject> boss1_layer;
    float boss1_area = 1.0f;
    engine::Ref<engine::GameObject> atk_layer;  // blades of boss pattern 3, optional
    float atk3_roation = 0.0f;
    float atk3_time = 0.0f;
    BladeState atk3_state = BladeState::Still;

    bool isBoss() const { return enemy_index >= kFirstBoss; }
    bool hasPattern(BossPattern pattern) const { return boss_index == static_cast<int>(pattern); }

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
    void makeEfxAct(Act index);
    void OnAnimationEvent(const std::string& animationName);

    void physicsStep() override;
    void onCollisionStay(engine::Collider& other) override;
    void onTriggerEnter(engine::Collider& other) override;

    // For the kinds' decisions (EnemyKind and its classes).
    void faceHero(engine::Vec3 e, engine::Vec3 h);
    void setColliders(bool enabled);
    void setSolid(bool enabled);
    // This step's walk or run, carried out by the world step that follows.
    void setVelocity(engine::Vec2 velocity) { velocity_ = velocity; }

private:
    void initStats(const BattleState& battle);
    void initBossParts(Spawner& spawner);
    void armParts();
    void stepTimers(float dt);
    void act(const BattleState& battle);
    void walk(engine::Vec3 e, engine::Vec3 h);
    void keepOnGround();
    void goBerserk();
    void die(engine::Vec3 e);
    bool hurtsByTouch() const;
    void hurtHero() const;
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
