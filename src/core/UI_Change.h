#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Sequence.h"
#include "engine/Tracked.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"

// The full-screen fade overlay. Show(action) fades to black, runs `action` while the screen is fully
// covered, fades back and switches itself off. Its tweens run on real time, so a fade started while the
// battle stands still (time scale 0) still completes.
class UI_Change final : public engine::BehaviourOf<UI_Change> {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float showTime = 0.5f;  // seconds, each half of the fade
    engine::TweenHandle showTweener;

    // A fade already running is dropped before its callback, and the new one starts from clear.
    void Show(std::function<void()> action);

private:
    engine::Sequence fade(std::function<void()> action);
    engine::TweenHandle fadeTo(float alpha);

    engine::SequenceHandle sequence_;
};
