#pragma once

#include <cstdint>

namespace engine {

// Game time of one scene. The platform feeds real frame time; game code reads only this.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;   // seconds per physics step
    static constexpr float kMaximumDeltaTime = 0.1f;  // seconds of game time caught up in one frame

    float fixedDeltaTime() const { return kFixedDeltaTime; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Scaled seconds of this frame; inside a physics step, the step length.
    float deltaTime() const { return inPhysicsStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since the scene began.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t physicsStepCount() const { return stepCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

private:
    friend class Scene;

    // Starts a frame of `realSeconds`; returns how many physics steps it holds.
    int beginFrame(float realSeconds) {
        ++frameCount_;
        float real = realSeconds < 0.0f ? 0.0f : realSeconds;
        if (real > kMaximumDeltaTime) real = kMaximumDeltaTime;
        unscaledDeltaTime_ = real;
        deltaTime_ = real * timeScale_;
        unscaledTime_ += real;
        time_ += deltaTime_;
        accumulator_ += deltaTime_;
        int steps = 0;
        while (accumulator_ >= kFixedDeltaTime) {
            accumulator_ -= kFixedDeltaTime;
            ++steps;
        }
        return steps;
    }

    // Steps of this frame left unrun because time was stopped during one of them: they stay owed.
    void returnSteps(int steps) { accumulator_ += static_cast<float>(steps) * kFixedDeltaTime; }

    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float accumulator_ = 0.0f;  // single precision, like the game's own timers
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    uint64_t frameCount_ = 0;
    uint64_t stepCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
