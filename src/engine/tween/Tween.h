#pragma once

#include <cstdint>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tracked.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// The state of one tween, shared by the manager that runs it and the handles that steer it. Game code
// goes through TweenHandle; only TweenManager advances it.
class Tween {
public:
    enum class Property : uint8_t { Position, LocalY, Scale, Rotation, Alpha, Value };
    enum class State : uint8_t { Alive, Complete, Killed };

    Property property = Property::Value;
    State state = State::Alive;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool hasOwner = false;  // a value tween tied to an owner's life
    float duration = 0.0f;  // seconds
    float delay = 0.0f;     // seconds still to wait before it starts
    float elapsed = 0.0f;   // seconds run since it started
    Vec3 from;
    Vec3 to;
    Ref<GameObject> object;
    Ref<CanvasGroup> group;
    Ref<Tracked> owner;
    std::function<void(float)> setter;
    std::function<void()> completion;

    bool isAlive() const { return state == State::Alive; }
    // False once the object, group or owner it works on is gone.
    bool hasTarget() const;
    bool targets(const GameObject& target) const;
    // Runs `dt` seconds; true when this step reached the end (the final value is then applied).
    bool advance(float dt);
    // Drops the callbacks and references so that captured state dies with the tween, not later.
    void release();

private:
    void readStart();
    void apply(Vec3 value);
};

}  // namespace engine
