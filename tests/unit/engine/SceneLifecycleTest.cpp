/*
 * Exercises the life of objects in a Scene, from waking through steps and updates to copying and
 * destruction, along with lookup by name, transforms, stopped time and app events. Small
 * behaviours write what happens to them into lists owned by the tests, which then compare whole
 * sequences. Adding a component wakes nothing; load, a frame, an activation or instantiate does,
 * so tests wire up their behaviours first. A frame of 0.02 seconds runs one physics step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/UiEventSystem.h"
#include "unit/engine/ui/FakeFontRasterizer.h"

using namespace engine;

namespace {

// One journal is shared by several recorders, so the order between objects is recorded as well as
// the order within one.
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& who, const char* what) { lines.push_back(who + ":" + what); }
};

class Recorder final : public BehaviourOf<Recorder> {
public:
    Journal* journal = nullptr;
    std::string who;
    int steps = 0;
    int updates = 0;

    void awake() override { journal->add(who, "awake"); }
    void onEnable() override { journal->add(who, "enable"); }
    void start() override { journal->add(who, "start"); }
    void physicsStep() override {
        // Only the first step is written down, so tests can compare the whole journal however many
        // frames they run; steps holds the count.
        if (steps++ == 0) journal->add(who, "step");
    }
    void update() override { ++updates; }
    void onDisable() override { journal->add(who, "disable"); }
    void onDestroy() override { journal->add(who, "destroy"); }
};

// Points at a sibling inside its own hierarchy and at something outside it.
class Linker final : public BehaviourOf<Linker> {
public:
    Ref<GameObject> inner;
    Ref<Recorder> innerBehaviour;
    Ref<GameObject> outer;
    std::vector<Ref<GameObject>> list;
    int value = 0;
};

// Writes its number each step and each update.
class Ticker final : public BehaviourOf<Ticker> {
public:
    // Both lists belong to the test and must be set before the first frame, as they are used
    // without a check.
    std::vector<int>* steps = nullptr;
    std::vector<int>* updates = nullptr;
    int number = 0;
    void physicsStep() override { steps->push_back(number); }
    void update() override { updates->push_back(number); }
};

// The journal is set after the component is added, which works because awake comes later; a wake
// inside addComponent would meet a null journal.
Recorder* addRecorder(GameObject* o, Journal& j, std::string who) {
    auto* r = o->addComponent<Recorder>();
    r->journal = &j;
    r->who = std::move(who);
    return r;
}

}  // namespace

TEST(SceneLifecycle, WakeBeforeStartAndStartBeforeFirstStep) {
    Journal j;
    Scene scene;
    addRecorder(scene.createObject("a"), j, "a");
    addRecorder(scene.createObject("b"), j, "b");
    scene.load();
    scene.frame(0.02f);
    // Each object is woken and enabled before the next one, but starts wait until all are awake,
    // and steps until all have started.
    std::vector<std::string> expected = {"a:awake", "a:enable", "b:awake", "b:enable",
                                         "a:start", "b:start",  "a:step",  "b:step"};
    EXPECT_EQ(j.lines, expected);
}

TEST(SceneLifecycle, InactiveObjectWakesAtFirstActivationAndDeactivationDisables) {
    Journal j;
    Scene scene;
    GameObject* parent = scene.createObject("p");
    GameObject* child = scene.createObject("c", parent);
    Recorder* r = addRecorder(child, j, "c");
    parent->setActive(false);
    scene.frame(0.02f);
    EXPECT_TRUE(j.lines.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->setActive(true);
    // The wake comes from within setActive, without waiting for a frame.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c:awake", "c:enable"}));
    scene.frame(0.02f);
    EXPECT_EQ(r->steps, 1);
    parent->setActive(false);
    scene.frame(0.02f);
    EXPECT_EQ(r->steps, 1) << "no steps while inactive";
    EXPECT_EQ(j.lines.back(), "c:disable");
}

TEST(SceneLifecycle, DestructionTakesEffectAtFrameEndAndRefsReadNone) {
    Journal j;
    Scene scene;
    GameObject* o = scene.createObject("victim");
    GameObject* kid = scene.createObject("kid", o);
    Ref<GameObject> ref = o;
    Ref<GameObject> kidRef = kid;
    Ref<Recorder> rec = addRecorder(kid, j, "kid");
    scene.frame(0.02f);

    // The frame is split in two here to look at the scene between destroy() and the end of the
    // frame.
    scene.beginFrame(0.02f);
    o->destroy();
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_EQ(scene.find("victim"), o);
    scene.endFrame();

    EXPECT_FALSE(ref);
    // Only the parent was destroyed by hand; its child and the child's component go with it.
    EXPECT_FALSE(kidRef);
    EXPECT_FALSE(rec);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(scene.find("victim"), nullptr);
    EXPECT_EQ(j.lines.back(), "kid:destroy");
    EXPECT_EQ(scene.liveBehaviourCount(), 0u);
}

TEST(SceneLifecycle, TemplateCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    Journal j;
    Scene scene;
    GameObject* outside = scene.createObject("outside");
    GameObject* tmpl = scene.createTemplate("enemy");
    GameObject* body = tmpl->addChild("body");
    Recorder* bodyRec = addRecorder(body, j, "body");
    auto* link = tmpl->addComponent<Linker>();
    link->inner = body;
    link->innerBehaviour = bodyRec;
    link->outer = outside;
    link->list = {body, outside, tmpl};
    link->value = 42;
    scene.load();
    EXPECT_TRUE(j.lines.empty()) << "templates never wake";

    GameObject* layer = scene.createObject("layer");
    layer->setPosition({10, 0, 0});
    // The position is in world space and the layer sits at x = 10, so a world x of 3 becomes a
    // local x of 3 - 10 = -7.
    GameObject* copy = scene.instantiate(*tmpl, layer, {3, 4, 0}, 90.0f);
    auto* cl = copy->getComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    GameObject* copyBody = copy->findChild("body");
    EXPECT_EQ(cl->value, 42);
    EXPECT_EQ(cl->inner.get(), copyBody);
    EXPECT_EQ(cl->innerBehaviour.get(), copyBody->getComponent<Recorder>());
    EXPECT_EQ(cl->outer.get(), outside);
    ASSERT_EQ(cl->list.size(), 3u);
    // Entries are remapped one by one: the template's body becomes the copy's body, the outside
    // object stays, and the template itself becomes the copy.
    EXPECT_EQ(cl->list[0].get(), copyBody);
    EXPECT_EQ(cl->list[1].get(), outside);
    EXPECT_EQ(cl->list[2].get(), copy);
    EXPECT_EQ(link->inner.get(), body) << "the template keeps its own";
    EXPECT_EQ(copy->parent(), layer);
    EXPECT_FLOAT_EQ(copy->position().x, 3.0f);
    EXPECT_FLOAT_EQ(copy->localPosition().x, -7.0f);
    EXPECT_FLOAT_EQ(copy->rotation(), 90.0f);
    // No frame or second load has run, so instantiate itself woke the copy. The copied recorder
    // carries over journal and name.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"body:awake", "body:enable"}));
}

TEST(SceneLifecycle, FindByPathOrUniqueActiveName) {
    Scene scene;
    GameObject* a = scene.createObject("ui_main");
    GameObject* btn = scene.createObject("btnStart", a);
    GameObject* other = scene.createObject("ui_cover");
    scene.createObject("twin", a);
    scene.createObject("twin", other);
    EXPECT_EQ(scene.find("ui_main/btnStart"), btn);
    EXPECT_EQ(scene.find("btnStart"), btn);
    EXPECT_EQ(scene.find("twin"), nullptr) << "ambiguous";
    other->setActive(false);
    EXPECT_NE(scene.find("twin"), nullptr) << "only active objects count";
    // The last part does exist, but the path must match from its start.
    EXPECT_EQ(scene.find("nope/btnStart"), nullptr);
}

TEST(SceneLifecycle, WorldTransformThroughParents) {
    Scene scene;
    GameObject* p = scene.createObject("p");
    p->setLocalPosition({1, 2, 0});
    p->setLocalRotation(90.0f);
    p->setLocalScale({2, 2, 1});
    GameObject* c = scene.createObject("c", p);
    c->setLocalPosition({1, 0, 0});
    Vec3 w = c->position();
    // The parent's scale comes first, then rotation, then position: (1, 0) becomes (2, 0), then
    // (0, 2), then (1, 4).
    EXPECT_NEAR(w.x, 1.0f, 1e-5f);
    EXPECT_NEAR(w.y, 4.0f, 1e-5f);
    c->setPosition({5, 5, 0});
    EXPECT_NEAR(c->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(c->position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(c->up().x, -1.0f, 1e-5f);
}

TEST(SceneLifecycle, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
    Journal j;
    Scene scene;
    Recorder* r = addRecorder(scene.createObject("r"), j, "r");
    scene.frame(0.02f);
    ASSERT_EQ(r->steps, 1);
    scene.time().setTimeScale(0.0f);
    for (int i = 0; i < 10; ++i)
        scene.frame(0.05f);
    EXPECT_EQ(r->steps, 1);
    EXPECT_EQ(r->updates, 11) << "frame updates go on";
    EXPECT_FLOAT_EQ(scene.time().deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(scene.time().unscaledDeltaTime(), 0.05f);
    scene.time().setTimeScale(1.0f);
    scene.frame(1.0f);
    // One second holds 50 steps of 0.02, of which five run.
    EXPECT_EQ(r->steps, 1 + 5) << "a long frame catches up only a bounded number of steps";
}

// A level-up screen opened in the first step of a slow frame must hold the rest of its steps back.
class Stopper final : public BehaviourOf<Stopper> {
public:
    int steps = 0;
    void physicsStep() override {
        // Stops time once only; when the test sets the scale back, the later steps run through.
        if (++steps == 1) scene().time().setTimeScale(0.0f);
    }
};

TEST(SceneLifecycle, StoppingTimeInAStepStopsTheFramesLaterStepsWhichRunWhenTimeGoesOn) {
    Scene scene;
    auto* stopper = scene.createObject("s")->addComponent<Stopper>();
    scene.frame(0.1f);  // five steps due
    EXPECT_EQ(stopper->steps, 1);
    // At scale 0 this frame adds no game time, so it doesn't increase the steps owed.
    scene.frame(0.1f);
    EXPECT_EQ(stopper->steps, 1);
    scene.time().setTimeScale(1.0f);
    // A length of 0 adds nothing, so the steps that run now can only be those left from the first
    // frame.
    scene.frame(0.0f);
    EXPECT_EQ(stopper->steps, 5) << "the four steps held back are game time already passed";
}

TEST(SceneLifecycle, SpawnDuringStepWakesAtOnceAndStepsNextTime) {
    Journal j;
    Scene scene;
    GameObject* tmpl = scene.createTemplate("bullet");
    addRecorder(tmpl, j, "bullet");

    class Spawner final : public BehaviourOf<Spawner> {
    public:
        const GameObject* tmpl = nullptr;
        GameObject* spawned = nullptr;
        void physicsStep() override {
            // The pointer check limits this to one copy however many steps follow.
            if (!spawned) spawned = scene().instantiate(*tmpl, nullptr, {1, 2, 0});
        }
    };
    auto* spawner = scene.createObject("spawner")->addComponent<Spawner>();
    spawner->tmpl = tmpl;
    scene.frame(0.02f);
    ASSERT_NE(spawner->spawned, nullptr);
    auto* copy = spawner->spawned->getComponent<Recorder>();
    EXPECT_TRUE(copy->isAwake());
    // The copy was made in the middle of a step, and that round of steps leaves it out although it
    // is awake.
    EXPECT_EQ(copy->steps, 0);
    scene.frame(0.02f);
    EXPECT_EQ(copy->steps, 1);
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"bullet:awake", "bullet:enable", "bullet:start", "bullet:step"}));
}

// Destroyed behaviours leave holes in the step and update lists that are squeezed out later: through
// many destructions the survivors keep their waking order and the destroyed are never called again.
TEST(SceneLifecycle, ManyDestructionsKeepTheOrderOfTheRest) {
    Scene scene;
    std::vector<int> steps, updates;
    std::map<int, GameObject*> objects;
    auto spawn = [&](int number) {
        GameObject* o = scene.createObject("ticker");
        auto* t = o->addComponent<Ticker>();
        t->steps = &steps;
        t->updates = &updates;
        t->number = number;
        objects[number] = o;
    };
    for (int i = 0; i < 40; ++i)
        spawn(i);
    scene.load();
    std::vector<int> alive(40);
    for (int i = 0; i < 40; ++i)
        alive[static_cast<size_t>(i)] = i;
    for (int round = 0; round < 6; ++round) {
        // Every third of the survivors goes, and one newcomer joins at the end.
        std::vector<int> kept;
        // Starts from k = 0, so the oldest survivor goes in each round. In the first round 14 of
        // 40 leave and 26 stay; the newcomer makes 27.
        for (size_t k = 0; k < alive.size(); ++k) {
            if (k % 3 == 0)
                objects[alive[k]]->destroy();
            else
                kept.push_back(alive[k]);
        }
        alive = kept;
        // The destroyed objects are still there until this frame ends, so its calls are cleared
        // away below and only the next frame is compared.
        scene.frame(0.02f);
        const int newcomer = 100 + round;
        spawn(newcomer);
        alive.push_back(newcomer);
        steps.clear();
        updates.clear();
        // A frame of 0.02 gives each survivor one step and one update, so the lists must equal
        // alive exactly, with no gaps, repeats or changed order.
        scene.frame(0.02f);
        EXPECT_EQ(steps, alive) << round;
        EXPECT_EQ(updates, alive) << round;
    }
    EXPECT_EQ(scene.liveBehaviourCount(), alive.size());
}

namespace {

class LifeListener final : public BehaviourOf<LifeListener> {
public:
    std::vector<std::string>* heard = nullptr;
    void onApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void onLowMemory() override { heard->push_back("low memory"); }
};

}  // namespace

TEST(SceneLifecycle, TheAppsLifeEventsReachActiveBehavioursAtTheNextFrameOnceEach) {
    Application app;
    Services services;
    services.app = &app;
    Scene scene(services);
    std::vector<std::string> heard, unheard;
    scene.createObject("on")->addComponent<LifeListener>()->heard = &heard;
    GameObject* off = scene.createObject("off");
    off->addComponent<LifeListener>()->heard = &unheard;
    off->setActive(false);
    scene.frame(0.02f);

    using Life = Application::LifeEvent;
    app.post(Life::EnteredForeground);  // never went away: nothing to say
    app.post(Life::EnteredBackground);
    app.post(Life::EnteredBackground);  // "did" after "will"
    EXPECT_TRUE(heard.empty());         // not before the frame
    scene.frame(0.02f);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause"}));
    EXPECT_TRUE(app.isInBackground());

    FakeFontRasterizer fonts;
    // Puts one entry in the cache, so that the size of 0 below shows it was emptied.
    scene.ui().textCache().get(fonts, "label", 20);
    app.post(Life::LowMemory);
    app.post(Life::EnteredForeground);
    // Delivered a second time, after the resume: events keep the order in which they were posted.
    app.post(Life::LowMemory);
    scene.frame(0.02f);
    EXPECT_EQ(scene.ui().textCache().size(), 0u);  // rebuilt as labels ask again
    // A further frame must not deliver the same events again.
    scene.frame(0.02f);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "low memory", "resume", "low memory"}));
    EXPECT_TRUE(unheard.empty());
}
