#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Armature;
class VirtualJoystick;
}  // namespace engine

class Spawner;

// The hero in battle: has the battle factors computed and each learned skill take its turn (HeroSkills),
// walks by the joystick, takes hits, and keeps the invincibility, the revive protection and the poison mark.
class SpRole final : public engine::BehaviourOf<SpRole> {
public:
    // The hit types of `beAttack`.
    static constexpr int kOrdinaryHit = 0;
    static constexpr int kPoisonHit = 1;  // marks him poisoned for a second
    // The codes of `makeEfxAct`.
    struct Act {
        static constexpr int kWalk = 0;
        static constexpr int kIdle = 10;
    };

    engine::Ref<engine::VirtualJoystick> joysk;
    engine::Ref<engine::Armature> sp_efx;
    engine::Ref<engine::Armature> jiaxue_efx;
    int act_index = Act::kIdle;
    engine::Ref<engine::GameObject> img_wudi;
    engine::Ref<engine::GameObject> fire_layer;
    int wudi_state = 0;
    float wudi_time = 0.0f;
    float counter_wudi = 0.0f;
    int can_relive = 0;
    float counter_relive = 0.0f;
    float fire_roation = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> sp_fire;
    float atk4_roation = 0.0f;
    float atk4_time = 0.0f;
    float atk4_state = 0.0f;
    engine::Ref<engine::GameObject> atk4_layer;
    std::vector<engine::Ref<engine::GameObject>> sp_bullet_atk4;
    engine::Ref<engine::GameObject> atk7_layer;
    engine::Ref<engine::GameObject> sp_area;
    bool is_poision = false;
    float counter_poision = 0.0f;
    bool init_skill_atk9 = false;
    bool init_skill_atk6 = false;
    bool init_skill_atk4 = false;

    void init();
    void initGameSkill();
    void beAttack(int t_atk, int type);
    void makeWuDi(float time);
    void makeRelive();
    void makeJiaxue();
    void efxActOver(const std::string& animationName);
    void turnLeft(bool is_left);
    void makeEfxAct(int index);
    void makeEfxBuff5() {}  // no-op kept by name: the strike's own effect shows each hit
    // The armature's mirror flag: mirrored faces left.
    bool isFacingLeft() const;

    void physicsStep() override;
    void onDestroy() override;

private:
    // The joystick counts as dragged while deflected or while a finger holds it at its centre.
    bool isJoystickDragged() const;
    void stepPoison();
    void stepMove();
    void showHitEffect(Spawner& spawner);

    int agility_ = 0;  // attribute 3 as of the last initGameSkill; attributes never change in battle
    int jiaxue_listener_ = -1;
};
