#pragma once

#include <jni.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DeviceHost.h"
#include "platform/android/HostInbox.h"

namespace platform {

// The host activity reached over JNI. A call looks the method up by name on the activity of the
// moment, with a signature made from the arguments (int I, float F, bool Z, string String) and no
// result, and calls it on the calling thread. No activity, a missing method and a Java exception are
// logged and raised as engine::HostError; no exception is left pending in the JVM.
//
// The activity answers through its `static native void nativeSendMessage(String objectName,
// String method, String message)`, from any thread: the report only waits in the inbox, and
// deliver() hands it to the scene on the main thread. Its `static native void
// nativeSetDisplayCutout(int left, int top, int right, int bottom)` tells, from any thread, what the
// display's cutouts take from the window's edges in pixels (optional: without it there are none);
// kReportCutout asks it to tell once the natives are bound.
class AndroidHostBridge final : public DeviceHost {
public:
    static constexpr const char* kSendMessage = "nativeSendMessage";
    static constexpr const char* kSendMessageSignature =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    static constexpr const char* kSetCutout = "nativeSetDisplayCutout";
    static constexpr const char* kSetCutoutSignature = "(IIII)V";
    static constexpr const char* kReportCutout = "reportDisplayCutout";

    // A new local reference to the current activity, or null when there is none.
    using ActivityLookup = std::function<jobject(JNIEnv& env)>;
    using Log = std::function<void(std::string_view line)>;

    // Calls are made on threads that `vm` knows (the game's main thread is attached to it).
    AndroidHostBridge(JavaVM& vm, ActivityLookup currentActivity, Log log);

    void call(std::string_view method, const std::vector<engine::HostValue>& args) override;
    void deliver(engine::HostMessageQueue& queue) override;
    engine::EdgeInsets displayCutout() const override { return inbox().cutout(); }

    // Binds `hostClass`'s nativeSendMessage (and nativeSetDisplayCutout, where it has one) to the
    // inbox; false (and no exception pending) when the class declares no nativeSendMessage.
    static bool registerNatives(JNIEnv& env, jclass hostClass);
    // One for the process: JNI's native methods have no object of ours to speak to.
    static HostInbox& inbox();

    // The JNI signature of a void method taking `args`, e.g. "(ILjava/lang/String;)V".
    static std::string signatureOf(const std::vector<engine::HostValue>& args);

private:
    JNIEnv* envOfThisThread() const;
    [[noreturn]] void fail(std::string_view method, const std::string& why) const;
    // The pending exception as its toString(), cleared.
    static std::string takeException(JNIEnv& env);

    JavaVM& vm_;
    ActivityLookup currentActivity_;
    Log log_;
};

}  // namespace platform
