/*
 * Each call acts directly on the tween state shared with the manager, after checking that the
 * handle holds one. Nothing is removed here: kill() only marks the state, and the manager drops
 * the tween in its next compact().
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"

namespace engine {

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (tween_) tween_->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::setUnscaled(bool unscaled) {
    if (tween_) tween_->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (tween_ && !tween_->started) tween_->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    // An ended tween will not fire again, so a callback stored now would only keep its captures
    // alive.
    if (tween_ && tween_->isAlive()) tween_->completion = std::move(callback);
    return *this;
}

bool TweenHandle::isPlaying() const {
    return tween_ && tween_->isAlive() && !tween_->paused;
}

bool TweenHandle::isComplete() const {
    return tween_ && tween_->state == Tween::State::Complete;
}

void TweenHandle::pause() {
    if (tween_) tween_->paused = true;
}

void TweenHandle::play() {
    if (tween_) tween_->paused = false;
}

void TweenHandle::kill() {
    // A completed tween keeps its state, so isComplete() stays true after a late kill().
    if (!tween_ || !tween_->isAlive()) return;
    tween_->state = Tween::State::Killed;
}

}  // namespace engine
