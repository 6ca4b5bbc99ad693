/*
 * Checks platform::VideoHostBridge as the host that answers the game's video calls: a reward video
 * runs for a fixed time, covers the canvas while it plays, then queues one message for a named
 * receiver. The first four tests drive a bridge directly through call(), advance() and
 * drawOverlay(); the last one puts a bridge behind the game's own host service. Messages wait in
 * an engine::HostMessageQueue until the scene runs a frame, so the bridge has to advance first and
 * the scene after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/GameApp.h"
#include "core/App.h"
#include "core/UI_Video.h"
#include "engine/Behaviour.h"
#include "engine/HostMessageQueue.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/render/DrawList.h"
#include "platform/VideoHostBridge.h"
#include "unit/support/GameHarness.h"

namespace {

using platform::VideoHostBridge;

constexpr float kFrame = 1.0f / 60.0f;

// Names unlike the game's, so that the bridge is seen to use the names it is told.
VideoHostBridge::Names names() {
    return {"sdkStart", "rewardAd", "interAd", "Ads", "watched"};
}

// Real frames of a sixtieth of a second until `seconds` have passed.
void play(VideoHostBridge& bridge, engine::HostMessageQueue& messages, float seconds) {
    // The last frame may carry the total past `seconds` by less than one frame: 0.11 s takes 7
    // frames, about 0.117 s.
    for (float t = 0.0f; t < seconds; t += kFrame)
        bridge.advance(kFrame, messages);
}

class Listener final : public engine::BehaviourOf<Listener> {
public:
    // Method names in order of arrival; a repeated message adds a second entry, so comparing the
    // whole vector also proves the count.
    std::vector<std::string> heard;
    void onHostMessage(std::string_view method, std::string_view) override { heard.emplace_back(method); }
};

TEST(VideoHostBridge, ARewardVideoReportsOneSuccessToTheReceiverWhenItRunsOut) {
    VideoHostBridge bridge(names());
    engine::Scene scene;
    auto* listener = scene.createObject("Ads")->addComponent<Listener>();
    scene.frame(kFrame);

    bridge.call("rewardAd", {2});
    EXPECT_TRUE(bridge.isPlaying());
    // The overshoot of play() is at most about 0.017 s, so stopping 0.1 s short stays inside the
    // video, and the 0.2 s further down passes its end.
    play(bridge, scene.hostMessages(), VideoHostBridge::kRewardVideoSeconds - 0.1f);
    EXPECT_TRUE(bridge.isPlaying());
    EXPECT_EQ(scene.hostMessages().pendingCount(), 0u);

    play(bridge, scene.hostMessages(), 0.2f);
    EXPECT_FALSE(bridge.isPlaying());
    // Five more seconds after the end would bring out a second report if the bridge sent one.
    play(bridge, scene.hostMessages(), 5.0f);
    scene.frame(kFrame);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"watched"});
}

TEST(VideoHostBridge, ShowsNoInterstitialAndReportsNothingForOne) {
    VideoHostBridge bridge(names());
    engine::HostMessageQueue messages;
    engine::DrawList list;
    EXPECT_NO_THROW(bridge.call("interAd", {}));
    EXPECT_FALSE(bridge.isPlaying());
    bridge.drawOverlay(list, nullptr);
    EXPECT_EQ(list.size(), 0u);
    play(bridge, messages, 5.0f);
    EXPECT_EQ(messages.pendingCount(), 0u);
}

TEST(VideoHostBridge, StartsTheSdkSilentlyAndRefusesWhatTheHostDoesNotHave) {
    VideoHostBridge bridge(names());
    EXPECT_NO_THROW(bridge.call("sdkStart", {}));
    EXPECT_FALSE(bridge.isPlaying());
    EXPECT_THROW(bridge.call("login", {}), engine::HostError);
}

TEST(VideoHostBridge, ItsOverlayCoversTheCanvasOnlyWhilePlaying) {
    VideoHostBridge bridge(names());
    engine::HostMessageQueue messages;
    engine::DrawList list;
    bridge.drawOverlay(list, nullptr);
    EXPECT_EQ(list.size(), 0u);

    bridge.call("rewardAd", {0});
    bridge.drawOverlay(list, nullptr);
    ASSERT_GT(list.size(), 0u);
    const engine::Quad& screen = list.quads().front();
    // The canvas is centred on the origin, so it spans minus half to plus half of each size.
    // Corner 0 must reach the low end of both axes and corner 2 the high end.
    EXPECT_LE(screen.corners[0].x, -engine::CanvasShape::kReferenceWidth / 2.0f);
    EXPECT_LE(screen.corners[0].y, -engine::CanvasShape::kHeight / 2.0f);
    EXPECT_GE(screen.corners[2].x, engine::CanvasShape::kReferenceWidth / 2.0f);
    EXPECT_GE(screen.corners[2].y, engine::CanvasShape::kHeight / 2.0f);
    EXPECT_GT(screen.color.a, 0.9f);

    // Quads pile up in the list, so those of the playing video must go before an empty overlay can
    // be told from a drawn one.
    list.clear();
    play(bridge, messages, VideoHostBridge::kRewardVideoSeconds + 0.1f);
    bridge.drawOverlay(list, nullptr);
    EXPECT_EQ(list.size(), 0u);
}

TEST(VideoHostBridge, TheGameGetsItsRewardThroughTheStandIn) {
    GameHarness game;
    game.boot();
    game.app().ui_cover->gameObject().setActive(false);
    game.app().ui_logo->gameObject().setActive(false);
    VideoHostBridge bridge(app::videoHostNames());
    game.scene().services().host = &bridge;
    int rewards = 0;
    game.app().ui_video->show(2, [&rewards] { ++rewards; });
    game.frame();

    game.click("btnVideo(1)");
    ASSERT_TRUE(bridge.isPlaying());
    // Stops at the first reward or after 200 frames, about 3.3 s, so a reward that never comes
    // fails the test instead of hanging it.
    for (int i = 0; i < 200 && rewards == 0; ++i) {
        bridge.advance(kFrame, game.scene().hostMessages());
        game.frame();
    }

    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(game.isActive("ui_video"));
    // The bridge no longer advances here; a message left in the queue would still arrive in these
    // frames and raise the count to 2.
    game.frames(10);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
