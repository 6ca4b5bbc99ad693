/*
 * Runs the screen fade as one coroutine that Show restarts, with the current tween kept in
 * showTweener so that a restart can kill it.
 */
#include "core/UI_Change.h"

#include <utility>

#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"

void UI_Change::Show(std::function<void()> action) {
    // Must come first: startSequence returns an empty handle for an inactive object, and no fade
    // would run.
    gameObject().setActive(true);
    stopSequence(sequence_);
    sequence_ = startSequence(fade(std::move(action)));
}

// The callback is taken by value so that the coroutine frame owns it across the waits.
engine::Sequence UI_Change::fade(std::function<void()> action) {
    // A dropped half-fade would otherwise linger in the tween manager, paused for ever.
    showTweener.kill();
    canvasGroup->alpha = 0.0f;
    showTweener = fadeTo(1.0f);
    do {
        co_await engine::WaitForEndOfFrame{};
    } while (showTweener.isPlaying());
    // An empty action is allowed and gives a plain fade.
    if (action) action();

    co_await engine::WaitForEndOfFrame{};
    showTweener = fadeTo(0.0f);
    do {
        co_await engine::WaitForEndOfFrame{};
    } while (showTweener.isPlaying());
    gameObject().setActive(false);
    co_await engine::WaitForNextFrame{};
}

engine::TweenHandle UI_Change::fadeTo(float alpha) {
    return scene().tweens().fade(*canvasGroup, alpha, showTime).setEase(engine::Ease::InSine).setUnscaled();
}
