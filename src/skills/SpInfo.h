#pragma once

namespace engine {
class GameObject;
}

// One candidate target of a volley of the shooting orb: the enemy and its distance from the orb.
// Lives only during the volley that built it.
struct SpInfo {
    engine::GameObject* sp = nullptr;
    float sp_dis = 0.0f;

    SpInfo(engine::GameObject* t_sp, float t_dis) : sp(t_sp), sp_dis(t_dis) {}
};
