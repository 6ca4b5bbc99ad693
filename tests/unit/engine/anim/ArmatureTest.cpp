/*
 * Checks an Armature, which plays named animations over a small tree of sprite parts, by stepping
 * a Scene 1/64 s at a time and reading back poses, completions and drawn quads. makeData builds
 * the two-part figure and its animations; Rig puts it on an object in a scene and collects the
 * names its completion listener hears. A typical test calls play, runs a counted number of frames
 * and compares with values worked out by hand. The animations last 1/4 s and 1/8 s, so each ends
 * on an exact frame, the 16th or the 8th.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/anim/Armature.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"

using namespace engine;

namespace {

SpritePtr square(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->region = {0.0f, 0.0f, 100.0f, 100.0f};  // one world unit at 100 pixels per unit
    s->name = name;
    return s;
}

// A body with an arm on it; "swing" loops, "attack" plays once.
std::shared_ptr<ArmatureData> makeData() {
    // Parts are numbered in the order they are added: body is 0, arm is 1. The arm's parent, the
    // track() calls and the pose() calls in the tests rest on these numbers, so a further part
    // belongs after them.
    auto d = std::make_shared<ArmatureData>();
    ArmaturePart body;
    body.name = "body";
    body.sprite = square("body");
    // The arm keeps the default draw order and is drawn before the body, although it is added
    // after it.
    body.drawOrder = 1;
    d->addPart(body);
    ArmaturePart arm;
    arm.name = "arm";
    arm.sprite = square("arm");
    arm.frames = {square("arm0"), square("arm1")};
    // The pivot is the middle of the arm's left edge, and the offset sets it half a unit from the
    // body's centre, on the body's right edge.
    arm.pivot = Vec2{0.0f, 0.5f};
    arm.offset = {0.5f, 0.0f};
    arm.parent = 0;
    d->addPart(arm);

    AnimationData swing;
    swing.name = "swing";
    swing.duration = 0.25f;
    PartTrack& t = swing.track(1);
    // Each key is a time and a value: 90 degrees over 16 frames is 5.625 degrees a frame.
    t.rotation = {{0.0f, 0.0f}, {0.25f, 90.0f}};
    // Track offsets add to the part's own offset, so from 0.125 s on the arm stands at (0.5, 0) +
    // (0, 1) = (0.5, 1).
    t.offset = {{0.0f, {0.0f, 0.0f}, Interpolation::Stepped}, {0.125f, {0.0f, 1.0f}}};
    // The values are indices into arm.frames, so the picture changes from arm0 to arm1 halfway
    // through.
    t.sprite = {{0.0f, 0}, {0.125f, 1}};
    d->addAnimation(swing);

    AnimationData attack;
    attack.name = "attack";
    attack.duration = 0.125f;
    // swing leaves playTimes at its default, which loops; attack ends after one pass unless play()
    // is given another count.
    attack.playTimes = 1;
    attack.track(0).scale = {{0.0f, {1.0f, 1.0f}}, {0.125f, {2.0f, 3.0f}}};
    attack.track(1).alpha = {{0.0f, 1.0f}, {0.125f, 0.5f}};
    d->addAnimation(attack);

    AnimationData idle;
    idle.name = "idle";
    d->addAnimation(idle);
    return d;
}

constexpr float kFrame = 1.0f / 64.0f;

// The members initialise in the order they are declared, and each of the first three is made from
// the one before it, so that order must stay. The listener writes into this Rig's own completed.
struct Rig {
    Scene scene;
    GameObject* object = scene.createObject("hero");
    Armature* armature = object->addComponent<Armature>();
    std::vector<std::string> completed;

    Rig() {
        armature->data = makeData();
        armature->addCompleteListener([this](const std::string& name) { completed.push_back(name); });
    }
    // Frames of 1/64 s add up exactly, so ends fall on known frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kFrame);
    }
};

}  // namespace

TEST(Armature, LoopsForeverOrCompletesAfterItsPlayTimes) {
    struct Case {
        const char* animation;
        int playTimes;         // -1: the animation's own setting
        int framesToComplete;  // 0: never
    };
    // Frames to complete are the duration in frames times the plays: attack is 8 frames, so 3
    // plays take 24; swing once takes 16. A count of 0 passed to play() loops forever, even for
    // attack, whose own setting is 1.
    const Case cases[] = {
        {"swing", -1, 0}, {"attack", -1, 8}, {"attack", 3, 24}, {"swing", 1, 16}, {"attack", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " x" + std::to_string(c.playTimes));
        Rig rig;
        if (c.playTimes < 0)
            rig.armature->play(c.animation);
        else
            rig.armature->play(c.animation, c.playTimes);
        if (c.framesToComplete == 0) {
            // 50 frames take swing round three times and attack six times, so a completion wrongly
            // raised at a wrap would show.
            rig.frames(50);
            EXPECT_TRUE(rig.armature->isPlaying());
            EXPECT_TRUE(rig.completed.empty());
            continue;
        }
        // Stopping one frame short and then adding one pins the completion to its exact frame.
        rig.frames(c.framesToComplete - 1);
        EXPECT_TRUE(rig.completed.empty());
        rig.frames(1);
        EXPECT_EQ(rig.completed, std::vector<std::string>{c.animation});
        EXPECT_FALSE(rig.armature->isPlaying());
        EXPECT_EQ(rig.armature->currentAnimation(), c.animation);
        rig.frames(20);
        EXPECT_EQ(rig.completed.size(), 1u) << "raised once";
    }
}

TEST(Armature, TracksPoseThePartsAndAFinishedAnimationHoldsItsLastPose) {
    Rig rig;
    rig.armature->play("swing");
    rig.frames(3);
    PartPose arm = rig.armature->pose(1);
    // 3 frames are 3/64 s, 0.1875 of the duration, and 0.1875 * 90 = 16.875.
    EXPECT_FLOAT_EQ(arm.rotation, 16.875f);
    // Linear interpolation would already have raised y to 0.375 here.
    EXPECT_EQ(arm.offset, (Vec2{0.5f, 0.0f})) << "stepped key holds until the next";
    EXPECT_EQ(arm.frame, 0);
    rig.frames(5);
    arm = rig.armature->pose(1);
    EXPECT_EQ(arm.offset, (Vec2{0.5f, 1.0f}));
    EXPECT_EQ(arm.frame, 1);
    rig.frames(10);  // the loop wrapped
    // 18 frames in all are 2 past the 16-frame loop: 2 * 5.625 = 11.25.
    EXPECT_FLOAT_EQ(rig.armature->pose(1).rotation, 11.25f);

    rig.armature->play("attack");
    // attack ends after 8 frames; the other 4 show that its last keys are held.
    rig.frames(12);
    PartPose body = rig.armature->pose(0);
    EXPECT_EQ(body.scale, (Vec2{2.0f, 3.0f}));
    EXPECT_EQ(rig.armature->pose(1).alpha, 0.5f);
    // swing had left the arm at 11.25 degrees; nothing of it carries over into attack.
    EXPECT_EQ(rig.armature->pose(1).rotation, 0.0f) << "no track: rest pose";
}

TEST(Armature, StopsWithTheSceneTimeAndFollowsItsOwnTimeScale) {
    Rig rig;
    rig.armature->play("attack");
    rig.scene.time().setTimeScale(0.0f);
    rig.frames(20);
    EXPECT_EQ(rig.armature->passTime(), 0.0f);
    rig.scene.time().setTimeScale(1.0f);
    // At half speed attack's 8 frames take 16, so it is still running after 15.
    rig.armature->timeScale = 0.5f;
    rig.frames(15);
    EXPECT_TRUE(rig.completed.empty());
    rig.frames(1);
    EXPECT_EQ(rig.completed.size(), 1u);
}

TEST(Armature, ListenerMayPlayAnotherAnimationAndEveryListenerHearsTheFinishedName) {
    Rig rig;
    std::vector<std::string> later;
    // This listener is registered before the one that fills later, so swing is already playing
    // when that one is called; it must still be told "attack".
    rig.armature->addCompleteListener([&](const std::string& name) {
        if (name == "attack") rig.armature->play("swing");
    });
    int removed = rig.armature->addCompleteListener([&](const std::string&) { later.push_back("removed"); });
    rig.armature->addCompleteListener([&](const std::string& name) { later.push_back(name); });
    rig.armature->removeCompleteListener(removed);
    rig.armature->play("attack");
    rig.frames(8);
    EXPECT_EQ(later, std::vector<std::string>{"attack"});
    EXPECT_EQ(rig.armature->currentAnimation(), "swing");
    EXPECT_TRUE(rig.armature->isPlaying());
    rig.frames(2);
    // The frame that ended attack gives no time to swing, so exactly two frames have passed.
    EXPECT_EQ(rig.armature->passTime(), 2 * kFrame) << "the new animation starts from its beginning";
}

TEST(Armature, UnknownNameChangesNothing) {
    Rig rig;
    rig.armature->play("swing");
    rig.frames(2);
    // Both forms of play() are tried, as each must leave the name, the playing state and the time
    // alone.
    rig.armature->play("no such animation");
    rig.armature->play("no such animation", 1);
    EXPECT_EQ(rig.armature->currentAnimation(), "swing");
    EXPECT_TRUE(rig.armature->isPlaying());
    EXPECT_EQ(rig.armature->passTime(), 2 * kFrame);
}

TEST(Armature, TemplateCopyKeepsDataAndSettingsButNoListeners) {
    Scene scene;
    GameObject* tmpl = scene.createTemplate("enemy");
    auto* original = tmpl->addComponent<Armature>();
    original->data = makeData();
    original->flipX = true;
    original->color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    original->timeScale = 2.0f;
    original->sortingOrder = 7;
    int originalCalls = 0;
    original->addCompleteListener([&](const std::string&) { ++originalCalls; });
    original->play("swing");

    auto* copy = scene.instantiate(*tmpl, nullptr, {3.0f, 0.0f})->getComponent<Armature>();
    ASSERT_NE(copy, nullptr);
    // This compares pointers: the copy shares the same ArmatureData instead of owning a duplicate.
    EXPECT_EQ(copy->data, original->data);
    EXPECT_TRUE(copy->flipX);
    EXPECT_EQ(copy->color, original->color);
    EXPECT_EQ(copy->timeScale, 2.0f);
    EXPECT_EQ(copy->sortingOrder, 7);
    EXPECT_EQ(copy->currentAnimation(), "swing");
    EXPECT_TRUE(copy->isPlaying());

    std::vector<std::string> heard;
    copy->addCompleteListener([&](const std::string& name) { heard.push_back(name); });
    copy->play("attack");
    // A time scale of 2 brings attack's end from frame 8 to frame 4.
    for (int i = 0; i < 4; ++i)
        scene.frame(kFrame);  // twice as fast
    EXPECT_EQ(heard, std::vector<std::string>{"attack"});
    EXPECT_EQ(originalCalls, 0);
}

TEST(Armature, DrawsPartsInDrawOrderThroughTheObjectWithMirrorAndTint) {
    Rig rig;
    rig.object->setPosition({10.0f, 0.0f});
    rig.armature->color = Color{1.0f, 0.0f, 0.0f, 0.8f};
    rig.armature->play("attack");
    rig.frames(10);  // ended: body scaled 2x3, arm at half alpha
    DrawList list;
    // With this default transform the quads' corners come out in world coordinates, so they
    // compare directly with object positions.
    RenderContext ctx{list, Affine2D{}, 1.0f, std::nullopt, nullptr};

    rig.armature->draw(ctx);
    ASSERT_EQ(list.size(), 2u);
    const Quad& arm = list.quads()[0];
    const Quad& body = list.quads()[1];
    // The body is a unit square centred on (10, 0); scaled 2x3 it runs from (9, -1.5) to (11,
    // 1.5).
    EXPECT_EQ(body.corners[0], (Vec2{9.0f, -1.5f}));
    EXPECT_EQ(body.corners[2], (Vec2{11.0f, 1.5f}));
    // The arm follows the body's scale: pivot at its left edge, 0.5 along the scaled body.
    EXPECT_EQ(arm.corners[0], (Vec2{11.0f, -1.5f}));
    EXPECT_EQ(arm.corners[2], (Vec2{13.0f, 1.5f}));
    // The part's alpha multiplies the armature's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(arm.color.a, 0.4f);
    EXPECT_EQ(arm.color.g, 0.0f);

    list.clear();
    rig.armature->flipX = true;
    rig.armature->draw(ctx);
    ASSERT_EQ(list.size(), 2u);
    // Mirroring about x = 10 takes 11 to 9 and 13 to 7, so corner 0 now lies to the right of
    // corner 2.
    EXPECT_EQ(list.quads()[0].corners[0], (Vec2{9.0f, -1.5f}));
    EXPECT_EQ(list.quads()[0].corners[2], (Vec2{7.0f, 1.5f})) << "mirrored about the object's origin";
}

TEST(Armature, WorldBoundsHoldEveryPose) {
    Rig rig;
    GameObject* parent = rig.scene.createObject("layer");
    // An uneven parent scale over a rotated child skews the parts, so the box has to come from
    // their transformed corners, not from a scaled and turned size.
    parent->setLocalScale({2.0f, 0.5f, 1.0f});
    rig.object->setParent(parent);
    rig.object->setLocalPosition({-4.0f, 3.0f});
    rig.object->setLocalRotation(30.0f);
    rig.armature->flipX = true;
    DrawList list;
    RenderContext ctx{list, Affine2D{}, 1.0f, std::nullopt, nullptr};
    for (const char* name : {"swing", "attack"}) {
        rig.armature->play(name);
        // 20 frames outlast both animations, covering swing's wrap and attack's held end.
        for (int i = 0; i < 20; ++i) {
            rig.frames(1);
            std::optional<Rect> box = rig.armature->worldBounds();
            ASSERT_TRUE(box);
            list.clear();
            rig.armature->draw(ctx);
            for (const Quad& q : list.quads())
                for (Vec2 corner : q.corners)
                    EXPECT_TRUE(box->contains(corner)) << name << " frame " << i;
        }
    }
}

// An outline on the same bones in other pictures shows the figure's pose and facing, whatever it
// plays itself, and is drawn where the figure is; once the figure is gone it shows its own.
TEST(Armature, OneThatTakesItsPoseOfAnotherDrawsThatPoseAndFacingInItsOwnPictures) {
    Rig rig;
    // Copies the sprite before renaming it, so the figure's own pictures stay as they are.
    auto other = [](const SpritePtr& s) {
        auto copy = std::make_shared<Sprite>(*s);
        copy->name += " outline";
        return copy;
    };
    auto reskinned = std::make_shared<ArmatureData>(rig.armature->data->reskinned([&](ArmaturePart& part) {
        // The frames need replacing as well as the base sprite, since sprite keys pick from them.
        part.sprite = other(part.sprite);
        for (SpritePtr& frame : part.frames)
            frame = other(frame);
    }));
    // Sitting on the same object gives the outline the figure's transform, so its corners can be
    // compared one for one.
    auto* outline = rig.object->addComponent<Armature>();
    outline->data = reskinned;
    outline->poseOf = rig.armature;
    outline->play("swing");  // its own play is not what it shows
    rig.armature->play("attack");
    // Only the figure is flipped; matching corners therefore show that the facing is taken over
    // too.
    rig.armature->flipX = true;
    rig.frames(10);
    DrawList figure, traced;
    RenderContext figureCtx{figure, Affine2D{}, 1.0f, std::nullopt, nullptr};
    RenderContext tracedCtx{traced, Affine2D{}, 1.0f, std::nullopt, nullptr};
    rig.armature->draw(figureCtx);
    outline->draw(tracedCtx);
    // The loop below indexes both lists by the figure's size, so a difference has to end the test
    // here.
    ASSERT_EQ(traced.size(), figure.size());
    for (size_t i = 0; i < figure.size(); ++i)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(traced.quads()[i].corners[c], figure.quads()[i].corners[c]) << "quad " << i;

    EXPECT_EQ(outline->pose(0).scale, (Vec2{2.0f, 3.0f})) << "the figure's attack, ended";
    rig.armature->destroy();
    rig.frames(1);
    // swing has no track for part 0, so the body is back at its rest scale instead of attack's
    // 2x3.
    EXPECT_EQ(outline->pose(0).scale, (Vec2{1.0f, 1.0f})) << "its own swing moves only the arm";
}
