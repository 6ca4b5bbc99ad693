#pragma once

// The game's timers are float accumulators advanced by the physics-step length; one that reaches its
// limit restarts from 0 with the excess dropped, which is why a clock second takes 51 steps of 0.02 s.
struct StepTimer {
    // Advances `timer` by `dt`; true, and `timer` back at 0, once it has reached `limit`.
    static bool tick(float& timer, float dt, float limit) {
        timer += dt;
        if (timer < limit) return false;
        timer = 0.0f;
        return true;
    }
};
