/*
 * Declares one spawn call for each kind of skill bullet, so a skill can ask the battle for its
 * bullets through `Instance()` alone, which is null once the hub is gone.
 */
#pragma once

#include "combat/HubFace.h"
#include "engine/Math.h"

class SkillAll;

// What the hero's attack skills spawn in the battle, each from its skill's record.
class SkillSpawner : public HubFace<SkillSpawner> {
public:
    // The record comes by non-const reference, so an implementation can change the caller's own
    // record.
    virtual void addBullet_skill_atk0(SkillAll& t_data, engine::Vec3 pos, int t_atk, bool is_left) = 0;
    virtual void addBullet_skill_atk1(SkillAll& t_data, engine::Vec3 pos, int t_atk, bool is_left) = 0;
    virtual void addBullet_skill_atk1_tan(SkillAll& skill_data, engine::Vec3 pos, float t_angle, int t_atk,
                                          bool is_left, int t_index, int tan_count) = 0;
    virtual void addBullet_skill_atk2(SkillAll& t_data, engine::Vec3 pos, int t_atk) = 0;
    // Only the record is passed: any place or attack the bullet needs has to come from elsewhere
    // than the call.
    virtual void addBullet_skill_atk5(SkillAll& t_data) = 0;
    virtual void addBullet_skill_atk6(SkillAll& t_data, engine::Vec3 pos) = 0;
    virtual void addBullet_skill_atk6_jg(SkillAll& t_data, engine::Vec3 pos) = 0;
    virtual void addBullet_skill_atk8(SkillAll& t_data) = 0;
    virtual void addBullet_skill_atk8_break(SkillAll& t_data) = 0;
    virtual void addBullet_skill_atk9(SkillAll& t_data, engine::Vec3 pos) = 0;
};
