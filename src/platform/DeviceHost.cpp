#include "platform/DeviceHost.h"

#include "engine/Application.h"

#if defined(__ANDROID__)
#include <SDL.h>
#include <SDL_system.h>

#include "platform/android/AndroidHostBridge.h"
#endif

namespace platform {

#if defined(__ANDROID__)

namespace {

// SDL's activity of the moment, as a new local reference.
jobject currentSdlActivity(JNIEnv&) {
    return static_cast<jobject>(SDL_AndroidGetActivity());
}

}  // namespace

std::unique_ptr<DeviceHost> DeviceHost::open(engine::Application& app) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());  // attaches this, the game's thread
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        app.warn("host: no Java VM");
        return nullptr;
    }
    jobject activity = currentSdlActivity(*env);
    if (!activity) {
        app.warn("host: no activity");
        return nullptr;
    }
    jclass hostClass = env->GetObjectClass(activity);
    if (!AndroidHostBridge::registerNatives(*env, hostClass))
        app.warn("host: the activity has no nativeSendMessage; its reports cannot arrive");
    env->DeleteLocalRef(hostClass);
    env->DeleteLocalRef(activity);
    auto host = std::make_unique<AndroidHostBridge>(*vm, currentSdlActivity,
                                                    [&app](std::string_view line) { app.warn(line); });
    // The activity may have seen its insets before the natives were bound: it tells them again.
    try {
        host->call(AndroidHostBridge::kReportCutout, {});
    } catch (const engine::HostError&) {
        // logged: the safe area keeps its own margins
    }
    return host;
}

#else

std::unique_ptr<DeviceHost> DeviceHost::open(engine::Application&) {
    return nullptr;  // a desktop has no host activity of its own
}

#endif

}  // namespace platform
