/*
 * Two host bridges are exercised: the desktop one, which refuses the call made on it, and a
 * recording one, which writes calls down as text and fails chosen methods on request. Traffic the
 * other way goes through the scene's message queue: a delivered message waits there until the next
 * frame hands it to the object it names. The listener component stores what arrives so the tests
 * can compare it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HostMessageQueue.h"
#include "engine/Scene.h"
#include "platform/DesktopHostBridge.h"
#include "platform/RecordingHostBridge.h"

using engine::HostError;
using engine::HostValue;
using platform::RecordingHostBridge;

namespace {

// Joins method and message with a colon, so one string comparison checks both.
class Listener final : public engine::BehaviourOf<Listener> {
public:
    std::vector<std::string> heard;
    void onHostMessage(std::string_view method, std::string_view message) override {
        heard.push_back(std::string(method) + ":" + std::string(message));
    }
};

}  // namespace

TEST(DesktopHostBridge, EveryCallFailsForWantOfAnActivity) {
    platform::DesktopHostBridge bridge;
    try {
        bridge.call("initGameSDK", {});
        FAIL() << "expected HostError";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "no host activity");
    }
}

TEST(RecordingHostBridge, WritesEachCallAsText) {
    struct Case {
        const char* method;
        std::vector<HostValue> args;
        const char* text;
    };
    // Floats print in short form, strings gain surrounding quotes, and quotes inside a string are
    // not escaped.
    const Case cases[] = {
        {"showRewardVideoAD", {3}, "showRewardVideoAD(3)"},
        {"initGameSDK", {}, "initGameSDK()"},
        {"mixed",
         {1.5f, true, false, std::string("a \"b\""), -2},
         "mixed(1.5, true, false, \"a \"b\"\", -2)"},
    };
    RecordingHostBridge bridge;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        bridge.call(c.method, c.args);
        expected.push_back(c.text);
    }
    EXPECT_EQ(bridge.calls(), expected);
    bridge.clearCalls();
    EXPECT_TRUE(bridge.calls().empty());
}

TEST(RecordingHostBridge, FailsOnlyTheMethodsItIsToldTo) {
    RecordingHostBridge bridge;
    bridge.failMethod("ShowInterstitialAD");
    EXPECT_THROW(bridge.call("ShowInterstitialAD", {}), HostError);
    EXPECT_NO_THROW(bridge.call("showRewardVideoAD", {1}));
    // The throwing call comes first in the record, so recording does not depend on the call
    // succeeding.
    EXPECT_EQ(bridge.calls(), (std::vector<std::string>{"ShowInterstitialAD()", "showRewardVideoAD(1)"}))
        << "a failed call was still attempted";
    bridge.stopFailing("ShowInterstitialAD");
    EXPECT_NO_THROW(bridge.call("ShowInterstitialAD", {}));
}

TEST(RecordingHostBridge, DeliveredMessageReachesTheNamedObjectNextFrame) {
    engine::Scene scene;
    auto* ads = scene.createObject("AdsManager")->addComponent<Listener>();
    auto* other = scene.createObject("Other")->addComponent<Listener>();
    scene.frame(0.02f);
    RecordingHostBridge::deliver(scene.hostMessages(), "AdsManager", "videoSuccess", "3");
    // Delivery only queues: one message is pending and the listener has heard nothing until the
    // next frame runs.
    EXPECT_EQ(scene.hostMessages().pendingCount(), 1u);
    EXPECT_TRUE(ads->heard.empty());
    scene.frame(0.02f);
    EXPECT_EQ(ads->heard, std::vector<std::string>{"videoSuccess:3"});
    EXPECT_TRUE(other->heard.empty());
}
