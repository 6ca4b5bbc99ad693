/*
 * Runs coroutine sequences on a component inside a real Scene and checks when they resume. The
 * Sequencer helper appends a number to marks at each step, so the tests read progress from that
 * list while scene.frame drives time forward. They cover waits measured in scaled time, waits for
 * the end of a frame, and the ways a running sequence is ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

class Sequencer final : public BehaviourOf<Sequencer> {
public:
    std::vector<int> marks;

    Sequence waitSeconds(float s) {
        // Runs inside startSequence, before any further frame, so marks already holds 1 when that
        // call returns.
        marks.push_back(1);
        co_await WaitForSeconds{s};
        marks.push_back(2);
    }
    Sequence endOfFrames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await WaitForEndOfFrame{};
            marks.push_back(10 + i);
        }
    }
};

}  // namespace

TEST(Sequences, SecondsWaitUsesScaledTimeAndStopsWithTimeScaleZero) {
    Scene scene;
    auto* s = scene.createObject("s")->addComponent<Sequencer>();
    scene.frame(0.02f);
    s->startSequence(s->waitSeconds(0.1f));
    EXPECT_EQ(s->marks, std::vector<int>{1}) << "runs at once up to its first wait";
    scene.time().setTimeScale(0.0f);
    for (int i = 0; i < 20; ++i)
        scene.frame(0.02f);
    EXPECT_EQ(s->marks.size(), 1u);
    scene.time().setTimeScale(1.0f);
    for (int i = 0; i < 4; ++i)
        scene.frame(0.02f);
    EXPECT_EQ(s->marks.size(), 1u);
    // Five frames of 0.02 add up to 0.1 only within float rounding, so the wait may end on the
    // fifth or the sixth frame; both are run before checking.
    scene.frame(0.02f);
    scene.frame(0.02f);
    EXPECT_EQ(s->marks, (std::vector<int>{1, 2}));
}

TEST(Sequences, EndOfFrameWaitsRunWhileTimeIsStopped) {
    Scene scene;
    auto* s = scene.createObject("s")->addComponent<Sequencer>();
    scene.time().setTimeScale(0.0f);
    scene.frame(0.02f);
    s->startSequence(s->endOfFrames(3));
    int rendered = 0;
    // The callback is passed to this one frame only, which is why rendered stays at 1 after three
    // frames.
    scene.frame(0.02f, [&] { ++rendered; });
    EXPECT_EQ(s->marks, std::vector<int>{10}) << "after rendering of the same frame";
    scene.frame(0.02f);
    scene.frame(0.02f);
    EXPECT_EQ(s->marks, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(rendered, 1);
}

TEST(Sequences, StoppedOneByOneAllOrWithTheirObject) {
    Scene scene;
    GameObject* o = scene.createObject("s");
    auto* s = o->addComponent<Sequencer>();
    scene.frame(0.02f);
    SequenceHandle a = s->startSequence(s->endOfFrames(5));
    SequenceHandle b = s->startSequence(s->waitSeconds(10.0f));
    EXPECT_EQ(scene.sequences().count(), 2u);
    s->stopSequence(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(scene.sequences().count(), 1u);
    scene.frame(0.02f);
    // The 1 comes from b, which marked it on starting; a was stopped before its first end of frame
    // and left no 10.
    EXPECT_EQ(s->marks, std::vector<int>{1}) << "the stopped one never resumed";
    o->setActive(false);
    EXPECT_EQ(scene.sequences().count(), 0u);
    EXPECT_FALSE(scene.sequences().isRunning(b.id));
    EXPECT_FALSE(s->startSequence(s->endOfFrames(1))) << "never on an inactive object";
    o->setActive(true);
    s->startSequence(s->endOfFrames(5));
    o->destroy();
    scene.frame(0.02f);
    EXPECT_EQ(scene.sequences().count(), 0u);
}
