/*
 * Runs tweens through real scene frames of a fixed 0.02 s and checks the values, handle states and
 * callbacks that result. A tween is made by the scene's TweenManager, configured through the
 * returned TweenHandle, and advanced by scene.frame(). Durations are small multiples of the step,
 * so the expected values can be worked out by hand. Tests that need a tween finished usually run a
 * frame or more beyond its duration, which absorbs rounding in the summed time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

// Advances the scene by n steps of 0.02 s; a tween of 0.1 s therefore takes five.
void frames(Scene& scene, int n) {
    for (int i = 0; i < n; ++i)
        scene.frame(0.02f);
}

}  // namespace

TEST(Tween, EasesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        float middle;
    };
    // The middle values tell the curves apart: InQuad gives 0.5 * 0.5 = 0.25, and OutBack is above
    // 1 because it overshoots before settling. Linear, InOutQuad and InOutSine share 0.5 by
    // symmetry.
    const Case cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InSine, 0.2928932f}, {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},      {Ease::InOutQuad, 0.5f},    {Ease::OutBack, 1.0876975f},
        {Ease::OutSine, 0.7071068f}, {Ease::InOutSine, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly, since a tween has to begin and finish on its given values
        // whatever the curve.
        EXPECT_EQ(applyEase(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(applyEase(c.ease, 0.5f), c.middle, 1e-5f);
        EXPECT_EQ(applyEase(c.ease, 1.0f), 1.0f);
    }
}

TEST(Tween, DefaultEaseIsOutQuad) {
    Scene scene;
    float seen = -1.0f;
    TweenHandle h = scene.tweens().value(0.0f, 1.0f, 0.2f, [&](float v) { seen = v; });
    frames(scene, 5);
    // Half of 0.2 s has passed: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(seen, 0.75f, 1e-4f);
    h.setEase(Ease::Linear);
    frames(scene, 1);
    // A new ease applies to the time already elapsed and restarts nothing: 0.12 / 0.2 = 0.6.
    EXPECT_NEAR(seen, 0.6f, 1e-4f);
}

TEST(Tween, MoveReachesItsTargetExactlyAndCallsBackOnce) {
    Scene scene;
    GameObject* o = scene.createObject("o");
    o->setPosition({1.0f, 2.0f});
    int calls = 0;
    TweenHandle h = scene.tweens().move(*o, {5.3f, -3.7f, 0.0f}, 0.1f).onComplete([&] { ++calls; });
    frames(scene, 2);
    EXPECT_GT(o->position().x, 1.0f);
    EXPECT_LT(o->position().x, 5.3f);
    EXPECT_TRUE(h.isPlaying());
    frames(scene, 10);
    // Compared without tolerance: the last step must give the target itself, not an interpolation
    // close to it.
    EXPECT_EQ(o->position(), (Vec3{5.3f, -3.7f, 0.0f}));
    EXPECT_EQ(calls, 1);
    // The manager has dropped the tween by now, yet the handle still tells completion from a kill.
    EXPECT_TRUE(h.isComplete());
    EXPECT_FALSE(h.isPlaying());
    EXPECT_EQ(scene.tweens().count(), 0u);
}

TEST(Tween, EachKindDrivesItsOwnProperty) {
    Scene scene;
    GameObject* parent = scene.createObject("parent");
    // An offset parent makes local and world positions differ, so a tween driving the wrong one
    // shows up.
    parent->setPosition({10.0f, 0.0f});
    GameObject* o = scene.createObject("o", parent);
    o->setLocalPosition({1.0f, 2.0f, 3.0f});
    auto* group = o->addComponent<CanvasGroup>();
    TweenManager& tw = scene.tweens();
    tw.localMoveY(*o, 8.0f, 0.1f);
    tw.scale(*o, {2.0f, 3.0f, 1.0f}, 0.1f);
    tw.rotate(*o, 360.0f, 0.1f).setEase(Ease::Linear);
    tw.fade(*group, 0.25f, 0.1f);
    frames(scene, 3);
    // 0.06 of 0.1 s at linear ease: 0.6 * 360 = 216.
    EXPECT_NEAR(o->rotation(), 216.0f, 0.01f) << "turns through the full circle, no shortest path";
    frames(scene, 3);
    EXPECT_EQ(o->localPosition(), (Vec3{1.0f, 8.0f, 3.0f})) << "only local y moves";
    EXPECT_EQ(o->localScale(), (Vec3{2.0f, 3.0f, 1.0f}));
    // The angle is kept as given, not wrapped to 0.
    EXPECT_EQ(o->rotation(), 360.0f);
    EXPECT_EQ(group->alpha, 0.25f);
}

TEST(Tween, StartValueIsReadWhenTheTweenStarts) {
    Scene scene;
    GameObject* o = scene.createObject("o");
    scene.tweens().move(*o, {10.0f, 0.0f}, 0.1f).setEase(Ease::Linear).setDelay(0.04f);
    frames(scene, 1);
    o->setPosition({6.0f, 0.0f});  // during the delay
    frames(scene, 1);
    EXPECT_EQ(o->position().x, 6.0f) << "nothing moves during the delay";
    frames(scene, 1);
    // The delay uses up two frames, leaving 0.02 of 0.1 s: 6 + 0.2 * (10 - 6) = 6.8. A start value
    // read at creation would give 2 instead.
    EXPECT_NEAR(o->position().x, 6.8f, 1e-4f) << "a fifth of the way from where it was at its start";
}

TEST(Tween, UnscaledTweenCompletesWhileTimeIsStoppedAndScaledOneStandsStill) {
    Scene scene;
    GameObject* still = scene.createObject("still");
    GameObject* moving = scene.createObject("moving");
    bool scaledDone = false;
    bool unscaledDone = false;
    // At scale 0 the frames still pass 0.02 s of real time, which only the unscaled tween counts.
    scene.time().setTimeScale(0.0f);
    scene.tweens().move(*still, {4.0f, 0.0f}, 0.1f).onComplete([&] { scaledDone = true; });
    scene.tweens().move(*moving, {4.0f, 0.0f}, 0.1f).setUnscaled().onComplete([&] { unscaledDone = true; });
    frames(scene, 10);
    EXPECT_TRUE(unscaledDone);
    EXPECT_EQ(moving->position().x, 4.0f);
    EXPECT_FALSE(scaledDone);
    EXPECT_EQ(still->position().x, 0.0f);
    scene.time().setTimeScale(1.0f);
    // The scaled tween needs its full 0.1 s from here, as the stopped frames added nothing to it.
    frames(scene, 6);
    EXPECT_TRUE(scaledDone);
}

TEST(Tween, PauseHoldsTheValueAndPlayResumes) {
    Scene scene;
    float seen = 0.0f;
    TweenHandle h = scene.tweens().value(0.0f, 1.0f, 0.1f, [&](float v) { seen = v; }).setEase(Ease::Linear);
    frames(scene, 2);
    h.pause();
    float held = seen;
    frames(scene, 10);
    // Exact equality: paused frames must not touch the value, which stands at 0.04 / 0.1 = 0.4.
    EXPECT_EQ(seen, held);
    EXPECT_FALSE(h.isPlaying());
    EXPECT_FALSE(h.isComplete());
    EXPECT_EQ(scene.tweens().count(), 1u) << "a paused tween is still alive";
    h.play();
    EXPECT_TRUE(h.isPlaying());
    frames(scene, 2);
    // Two more frames from 0.4 lead to 0.8; had the ten paused frames counted, the tween would
    // have been over.
    EXPECT_NEAR(seen, 0.8f, 1e-4f);
    frames(scene, 2);
    EXPECT_TRUE(h.isComplete());
    EXPECT_EQ(seen, 1.0f);
}

TEST(Tween, KilledTweensNeverCallBack) {
    Scene scene;
    GameObject* destroyed = scene.createObject("destroyed");
    GameObject* pausedVictim = scene.createObject("pausedVictim");
    GameObject* byKillAll = scene.createObject("byKillAll");
    GameObject* owner = scene.createObject("owner");
    GameObject* groupObject = scene.createObject("group");
    auto* group = groupObject->addComponent<CanvasGroup>();
    int calls = 0;
    auto count = [&] { ++calls; };
    TweenManager& tw = scene.tweens();
    // One tween for each way to die, in the order the indices below rely on: target destroyed,
    // target destroyed while paused, killAll on the object, the fade's group destroyed with its
    // object, the owner of a value tween destroyed, and an ownerless value tween that only its
    // handle can kill.
    std::vector<TweenHandle> handles = {
        tw.move(*destroyed, {1.0f, 1.0f}, 0.1f).onComplete(count),
        tw.move(*pausedVictim, {1.0f, 1.0f}, 0.1f).onComplete(count),
        tw.scale(*byKillAll, {2.0f, 2.0f}, 0.1f).onComplete(count),
        tw.fade(*group, 0.0f, 0.1f).onComplete(count),
        tw.value(
              0.0f, 1.0f, 0.1f, [](float) {}, owner)
            .onComplete(count),
        tw.value(0.0f, 1.0f, 0.1f, [](float) {}).onComplete(count),
    };
    // Lets the tweens get under way first, so the kills hit running ones.
    frames(scene, 1);
    handles[1].pause();
    destroyed->destroy();
    pausedVictim->destroy();
    owner->destroy();
    groupObject->destroy();
    tw.killAll(*byKillAll);
    handles[5].kill();
    frames(scene, 10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tw.count(), 0u);
    for (const TweenHandle& h : handles) {
        EXPECT_FALSE(h.isPlaying());
        // A kill ends a tween without completing it, so both states are false.
        EXPECT_FALSE(h.isComplete());
    }
    EXPECT_LT(byKillAll->localScale().x, 2.0f) << "stays where the kill found it";
}

// The completion callback runs while the manager is updating its tweens. It kills one of them and
// adds 51, so the manager may not rely on references into its storage across the call.
TEST(Tween, CallbacksMayStartAndKillTweens) {
    Scene scene;
    GameObject* o = scene.createObject("o");
    TweenManager& tw = scene.tweens();
    TweenHandle victim = tw.value(0.0f, 1.0f, 1.0f, [](float) {});
    TweenHandle second;
    int secondDone = 0;
    // 0.02 s is a single frame, so the callback fires within the first update.
    tw.move(*o, {1.0f, 0.0f}, 0.02f).onComplete([&] {
        victim.kill();
        for (int i = 0; i < 50; ++i)
            tw.value(0.0f, 1.0f, 0.5f, [](float) {});  // grows the vector
        second = tw.move(*o, {1.0f, 5.0f}, 0.04f).onComplete([&] { ++secondDone; });
    });
    frames(scene, 1);
    EXPECT_TRUE(second);
    EXPECT_EQ(o->position().y, 0.0f) << "a tween started in a callback first moves in the next frame";
    EXPECT_FALSE(victim.isPlaying());
    frames(scene, 3);
    EXPECT_EQ(o->position(), (Vec3{1.0f, 5.0f, 0.0f}));
    EXPECT_EQ(secondDone, 1);
    // Only the fillers remain: they last 0.5 s, or 25 frames, and four have run. The victim was
    // killed and both moves are finished.
    EXPECT_EQ(tw.count(), 50u);
}

TEST(Tween, EmptyHandleIgnoresEverything) {
    TweenHandle h;
    // The setters must still return a usable handle when there is no tween behind it, or the chain
    // would break.
    h.setEase(Ease::Linear).setDelay(1.0f).setUnscaled().onComplete([] {});
    h.pause();
    h.play();
    h.kill();
    EXPECT_FALSE(h);
    EXPECT_FALSE(h.isPlaying());
    EXPECT_FALSE(h.isComplete());
}
