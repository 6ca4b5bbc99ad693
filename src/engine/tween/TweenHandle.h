#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Tween;

// Steers one tween. Copies share it; an empty handle ignores every call and reads as not playing.
// It stays valid after the tween has ended, so isComplete() can still be asked.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

    explicit operator bool() const { return tween_ != nullptr; }

    TweenHandle& setEase(Ease ease);
    // Runs on real frame time, so it also completes while the time scale is 0.
    TweenHandle& setUnscaled(bool unscaled = true);
    // Seconds to wait before starting (ignored once started); the start value is read when the wait
    // is over.
    TweenHandle& setDelay(float seconds);
    // Runs once, after the final value is applied; never for a killed tween.
    TweenHandle& onComplete(std::function<void()> callback);

    // True from creation until it completes, is killed or is paused (a waiting delay counts as playing).
    bool isPlaying() const;
    bool isComplete() const;
    void pause();
    void play();
    // Stops where it is, without the completion callback.
    void kill();

private:
    std::shared_ptr<Tween> tween_;
};

}  // namespace engine
