#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Tracked;
class Tween;

// Runs the scene's tweens, reached as scene.tweens(). A tween reads its start value when it starts
// (its first update, or the end of its delay) and uses Ease::OutQuad unless told otherwise. It dies
// silently, without its completion callback, once its object, canvas group or owner is destroyed.
// Tweens started from inside a callback first move in the next frame.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle move(GameObject& target, Vec3 worldTo, float duration);
    TweenHandle localMoveY(GameObject& target, float toY, float duration);
    TweenHandle scale(GameObject& target, Vec3 to, float duration);
    // World rotation in degrees, taken literally: 360 from 0 spins once round.
    TweenHandle rotate(GameObject& target, float toDegrees, float duration);
    TweenHandle fade(CanvasGroup& group, float toAlpha, float duration);
    // A plain float fed to `setter`; killed with `owner` when one is given.
    TweenHandle value(float from, float to, float duration, std::function<void(float)> setter,
                      Tracked* owner = nullptr);

    // Kills the tweens of `target`: those moving it, fading a group on it, or owned by it.
    void killAll(GameObject& target);
    // Tweens neither complete nor killed.
    size_t count() const;

    // Called by the scene once a frame, after the frame updates; seconds of game and of real time.
    void update(float scaledDt, float unscaledDt);

private:
    // A fresh or reused tween of `property` towards `to` (single values in to.x).
    std::shared_ptr<Tween> create(GameObject* object, float duration, Tween::Property property, Vec3 to);
    void compact();

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> spare_;  // ended tweens nobody holds, reused by create()
};

}  // namespace engine
