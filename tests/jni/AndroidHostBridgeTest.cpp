#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/AdsManager.h"
#include "core/App.h"
#include "core/UI_Video.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/FixedClock.h"
#include "engine/HostMessageQueue.h"
#include "engine/Scene.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "platform/android/AndroidHostBridge.h"
#include "platform/android/JavaText.h"
#include "scene/GameScene.h"

using platform::AndroidHostBridge;

namespace {

// One JVM for the process (a process can make only one), with the stand-in activity on its class
// path and JNI's own checks on.
JavaVM& jvm() {
    // Made on the first call, which also attaches the calling thread to the JVM. A failed creation
    // is remembered as null, so later calls throw again instead of retrying.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + WUXIA_JNI_CLASSES;
        // The option points into classPath, which therefore has to live until JNI_CreateJavaVM has
        // returned.
        JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        JavaVM* made = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&made, &env, &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        return made;
    }();
    if (!vm) throw std::runtime_error("no JVM could be made");
    return *vm;
}

// GetEnv looks the thread up but does not attach it, so a thread the JVM does not know gets the
// exception.
JNIEnv& envOfThisThread() {
    void* env = nullptr;
    if (jvm().GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) throw std::runtime_error("not a JVM thread");
    return *static_cast<JNIEnv*>(env);
}

// What the game's object named after the receiver hears, and on which thread.
class ReportLog final : public engine::BehaviourOf<ReportLog> {
public:
    // Both point at vectors of the fixture and must be set before the first message is delivered.
    std::vector<std::string>* heard = nullptr;
    std::vector<std::thread::id>* threads = nullptr;
    void onHostMessage(std::string_view method, std::string_view message) override {
        heard->push_back(std::string(method) + ":" + std::string(message));
        threads->push_back(std::this_thread::get_id());
    }
};

class JniHostBridge : public ::testing::Test {
protected:
    void SetUp() override {
        JNIEnv& env = envOfThisThread();
        // Global references, because they are kept in members across calls; TearDown deletes them.
        hostClass = static_cast<jclass>(env.NewGlobalRef(env.FindClass("StandInActivity")));
        ASSERT_TRUE(hostClass) << "StandInActivity.class not found in " << WUXIA_JNI_CLASSES;
        ASSERT_TRUE(AndroidHostBridge::registerNatives(env, hostClass));
        jobject made = env.NewObject(hostClass, env.GetMethodID(hostClass, "<init>", "()V"));
        activity = env.NewGlobalRef(made);
        env.DeleteLocalRef(made);
        AndroidHostBridge::inbox().take();  // nothing left from another test
        // The first lambda reads the member each time it is asked, so a test that sets activity to
        // null makes the bridge find no activity from then on.
        bridge = std::make_unique<AndroidHostBridge>(
            jvm(), [this](JNIEnv& e) { return activity ? e.NewLocalRef(activity) : nullptr; },
            [this](std::string_view line) { log.emplace_back(line); });
        auto* receiver =
            scene.createObject(std::string(AdsManager::Host::kReceiver))->addComponent<ReportLog>();
        receiver->heard = &heard;
        receiver->threads = &threads;
    }

    // The null checks cover a SetUp that stopped early and the test that has already deleted the
    // activity itself.
    void TearDown() override {
        JNIEnv& env = envOfThisThread();
        if (activity) env.DeleteGlobalRef(activity);
        if (hostClass) env.DeleteGlobalRef(hostClass);
    }

    // Sets the Java field that chooses how the activity answers a reward video. The tests use
    // "here", "thread", "twice" and "burst".
    void answerWith(const char* answer) {
        JNIEnv& env = envOfThisThread();
        jstring text = env.NewStringUTF(answer);
        env.SetObjectField(activity, env.GetFieldID(hostClass, "answer", "Ljava/lang/String;"), text);
        EXPECT_FALSE(env.ExceptionCheck());
        env.DeleteLocalRef(text);
    }

    // The activity's record as Java holds it, in UTF-16.
    std::u16string javaCalls() {
        JNIEnv& env = envOfThisThread();
        auto text = static_cast<jstring>(
            env.CallObjectMethod(activity, env.GetMethodID(hostClass, "calls", "()Ljava/lang/String;")));
        EXPECT_FALSE(env.ExceptionCheck());
        // The length counts UTF-16 units, not characters: an emoji outside the basic plane takes
        // two. GetStringRegion copies them out, so there is no buffer to release.
        std::u16string units(static_cast<size_t>(env.GetStringLength(text)), u'\0');
        env.GetStringRegion(text, 0, static_cast<jsize>(units.size()),
                            reinterpret_cast<jchar*>(units.data()));
        env.DeleteLocalRef(text);
        return units;
    }
    std::string calls() { return platform::JavaText::utf8Of(javaCalls()); }

    // Goes straight to Java past the bridge, so the call is neither logged nor turned into a
    // HostError.
    void callJava(const char* method) {
        JNIEnv& env = envOfThisThread();
        env.CallVoidMethod(activity, env.GetMethodID(hostClass, method, "()V"));
        ASSERT_FALSE(env.ExceptionCheck());
    }

    // The game's frame as the app runs it: the host's reports handed over, then the scene's frame.
    void frame() {
        // Delivery comes first so that a report already in the inbox is heard in this same frame,
        // not one later.
        bridge->deliver(scene.hostMessages());
        scene.frame(0.02f);
    }

    jclass hostClass = nullptr;
    jobject activity = nullptr;
    std::vector<std::string> log;
    std::unique_ptr<AndroidHostBridge> bridge;
    engine::Scene scene;
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
};

}  // namespace

// The record shows the types kept apart: 2 stays an int beside the float 0.5. In the signature
// int, float and bool become I, F and Z, and the closing V is a void return.
TEST_F(JniHostBridge, CallsTheActivitysMethodsByNameWithTheirBoxedArguments) {
    bridge->call("initGameSDK", {});
    bridge->call("showRewardVideoAD", {3});
    bridge->call("login", {std::string("侠客"), true, 0.5f, 2});
    EXPECT_EQ(calls(), "initGameSDK();showRewardVideoAD(3);login(侠客, true, 0.5, 2)");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(AndroidHostBridge::signatureOf({std::string("a"), 1, 1.0f, false}), "(Ljava/lang/String;IFZ)V");
}

TEST_F(JniHostBridge, AFailedCallIsLoggedAndRaisedAndLeavesNoExceptionInTheJvm) {
    struct Case {
        const char* method;
        std::vector<engine::HostValue> args;
        const char* said;
    };
    // Java finds a method by name and signature together, so an unknown name and a wrong argument
    // type end in the same NoSuchMethodError. The last two names are refused with a message that
    // names no Java exception.
    const std::vector<Case> cases = {
        {"ShowInterstitialAD", {}, "java.lang.IllegalStateException: no ad loaded"},
        {"showRewardAd", {3}, "java.lang.NoSuchMethodError"},
        {"showRewardVideoAD", {std::string("3")}, "java.lang.NoSuchMethodError"},  // it takes an int
        {"show video", {}, "not a method name"},
        {"", {}, "not a method name"},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_THROW(bridge->call(c.method, c.args), engine::HostError) << c.method;
        ASSERT_EQ(log.size(), 1u) << c.method;
        EXPECT_NE(log[0].find(std::string("host: ") + c.method + " failed: " + c.said), std::string::npos)
            << log[0];
        // JNI forbids most calls while an exception is pending, so one left behind would spoil the
        // next call; the good call below proves that it does not.
        EXPECT_FALSE(envOfThisThread().ExceptionCheck()) << c.method;
        EXPECT_NO_THROW(bridge->call("initGameSDK", {})) << "after " << c.method;
    }
}

TEST_F(JniHostBridge, WithoutAnActivityOrOffAJvmThreadACallFailsWithoutACrash) {
    JNIEnv& env = envOfThisThread();
    env.DeleteGlobalRef(activity);
    // Null here both makes the bridge's lambda return no activity and keeps TearDown from deleting
    // the reference twice.
    activity = nullptr;
    EXPECT_THROW(bridge->call("initGameSDK", {}), engine::HostError);
    EXPECT_NE(log.back().find("no host activity"), std::string::npos);

    bool raised = false;
    // This thread is never attached to the JVM. The catch has to be inside it, since an exception
    // leaving a thread's function ends the process; raised is read after the join, so the two
    // threads do not race on it.
    std::thread stranger([&] {
        try {
            bridge->call("initGameSDK", {});
        } catch (const engine::HostError&) {
            raised = true;
        }
    });
    stranger.join();
    EXPECT_TRUE(raised);
}

TEST_F(JniHostBridge, ReportsReachTheGameOnceEachOnItsMainThreadAtTheNextFrameInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    frame();
    answerWith("here");
    bridge->call("showRewardVideoAD", {10});
    answerWith("thread");
    bridge->call("showRewardVideoAD", {11});
    answerWith("twice");
    bridge->call("showRewardVideoAD", {2});
    EXPECT_TRUE(heard.empty());  // only queued until the frame
    // One answer each for 10 and 11, and two for 2, make four.
    EXPECT_EQ(AndroidHostBridge::inbox().size(), 4u);

    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"videoSuccess:10", "videoSuccess:11", "videoSuccess:2a",
                                               "videoSuccess:2b"}));
    for (std::thread::id t : threads)
        EXPECT_EQ(t, mainThread);
    // A further frame adds nothing, so delivery has emptied the inbox and not merely read it.
    frame();
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(JniHostBridge, AThreadThatReportsWhileFramesRunLosesAndRepeatsNothing) {
    constexpr int kReports = 1000;  // the stand-in's burstCount
    answerWith("burst");
    bridge->call("showRewardVideoAD", {0});
    // These frames run while the burst may still be reporting, so deliveries and new reports can
    // interleave.
    for (int i = 0; i < 20; ++i)
        frame();
    // Waits for the reporting thread; the frame after it collects what came in since the last
    // delivery. Without the wait the count could fall short.
    callJava("joinBurst");
    frame();
    ASSERT_EQ(heard.size(), static_cast<size_t>(kReports));
    for (int i = 0; i < kReports; ++i)
        ASSERT_EQ(heard[static_cast<size_t>(i)], "videoSuccess:" + std::to_string(i));
}

// The byte FF cannot occur in UTF-8, so it crosses as U+FFFD and comes back as the three bytes EF
// BF BD, while the valid text round it returns unchanged.
TEST_F(JniHostBridge, TextCrossesAsUtf16BothWaysAndWhatIsNotUtf8BecomesAReplacement) {
    bridge->call("echo", {std::string("侠 \xF0\x9F\x98\x80 \xFF!")});
    EXPECT_EQ(javaCalls(), u"echo(侠 \U0001F600 \uFFFD!)");
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"echo:侠 \xF0\x9F\x98\x80 \xEF\xBF\xBD!"}));
}

// The whole way: the game's own AdsManager asks through the bridge, the stand-in answers twice from
// another thread, and the offer's reward runs once.
TEST_F(JniHostBridge, TheGamesRewardVideoPaysOnceForADoubleReport) {
    engine::Application application;
    engine::MemoryPreferenceStore prefs;
    engine::FixedClock clock{2024, 5, 20, 12, 0, 0};
    engine::RecordingAudioBackend audio;
    engine::Services services;
    services.app = &application;
    services.prefs = &prefs;
    services.host = bridge.get();
    services.audio = &audio;
    services.clock = &clock;
    prefs.setInt("has_agree", 1);  // consent given: the SDK starts with the game
    // App's statics belong to the process: cleared here for a fresh game, and again after the
    // inner block has destroyed the scene.
    App::resetStatics();
    {
        engine::Scene game(services);
        scene::GameScene::build(game);
        game.frame(0.02f);
        ASSERT_EQ(calls(), "initGameSDK()");

        int rewards = 0;
        App::Instance()->ui_video->show(5, [&rewards] { ++rewards; });
        answerWith("twice");
        App::Instance()->ui_video->btnVideo(1);
        EXPECT_NE(calls().find("showRewardVideoAD(5)"), std::string::npos);
        // Delivered to the game's own scene, not the fixture's, so AdsManager gets both reports
        // and ReportLog none. Both arrive before the one frame, and still the reward is counted
        // once.
        bridge->deliver(game.hostMessages());
        game.frame(0.02f);
        EXPECT_EQ(rewards, 1);
        EXPECT_FALSE(App::Instance()->ui_video->gameObject().activeSelf());
    }
    App::resetStatics();
}

// The activity tells its display's cutouts through its second native, edge by edge, from any thread.
TEST_F(JniHostBridge, TheDisplaysCutoutsArriveFromTheActivityEdgeByEdge) {
    // The inbox keeps its cutout between tests, so it is cleared to make the first reading start
    // from zero.
    AndroidHostBridge::inbox().setCutout({});
    EXPECT_EQ(bridge->displayCutout(), engine::EdgeInsets{});
    bridge->call(AndroidHostBridge::kReportCutout, {});
    // The two non-zero edges differ, so 96 or 24 arriving at the wrong edge fails the test.
    const engine::EdgeInsets told = bridge->displayCutout();
    EXPECT_FLOAT_EQ(told.left, 96.0f);
    EXPECT_FLOAT_EQ(told.right, 0.0f);
    EXPECT_FLOAT_EQ(told.top, 0.0f);
    EXPECT_FLOAT_EQ(told.bottom, 24.0f);
}
