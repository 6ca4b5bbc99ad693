/*
 * Carries calls between the game and the Android activity over JNI. Outwards, call() finds a void
 * method on the current activity by its name and a signature derived from the arguments, and
 * reports failures as engine::HostError. Inwards, the native functions registered by
 * registerNatives() only put what Java reports into a process-wide inbox, and deliver() moves the
 * messages from there to the game's queue.
 */
#include "platform/android/AndroidHostBridge.h"

#include <type_traits>
#include <utility>

#include "engine/HostMessageQueue.h"
#include "platform/android/JavaText.h"

namespace platform {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr jint kLocalReferences = 16;

// Every local reference made inside goes when it ends, exceptions included.
class LocalFrame {
public:
    // A failed push leaves an exception pending and no frame, so `pushed_` keeps the destructor
    // from popping a frame that belongs to somebody else.
    explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kLocalReferences) == 0) {}
    ~LocalFrame() {
        if (pushed_) env_.PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return pushed_; }

private:
    JNIEnv& env_;
    bool pushed_;
};

// Plain ASCII Java names only: anything else could not name a method of the activity, and JNI's
// look-up wants modified UTF-8 without a NUL.
bool isMethodName(std::string_view name) {
    // The empty test must come first, as name[0] is read right after it. "_show$1" passes; "1show"
    // and "a.b" do not.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_' && c != '$') return false;
    }
    return true;
}

// The JNI type code of one argument; whatever is not int, float or bool counts as a string. box()
// has to fill the jvalue member that matches this code, so a new kind of HostValue needs a branch
// in both.
const char* typeCodeOf(const engine::HostValue& value) {
    return std::visit(
        [](const auto& v) -> const char* {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) return "I";
            if constexpr (std::is_same_v<T, float>) return "F";
            if constexpr (std::is_same_v<T, bool>) return "Z";
            return "Ljava/lang/String;";
        },
        value);
}

// None for a string the JVM had no memory for (an exception is then pending).
bool box(JNIEnv& env, const engine::HostValue& value, jvalue& out) {
    out = {};
    if (const int* i = std::get_if<int>(&value)) out.i = *i;
    if (const float* f = std::get_if<float>(&value)) out.f = *f;
    if (const bool* b = std::get_if<bool>(&value)) out.z = *b ? JNI_TRUE : JNI_FALSE;
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) return true;
    out.l = JavaText::toJava(env, *text);
    return out.l != nullptr;
}

// Runs on whichever thread Java calls from, so it just copies the three texts into the inbox and
// leaves the game's own queue alone.
void JNICALL sendMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring message) {
    AndroidHostBridge::inbox().post({JavaText::fromJava(*env, objectName), JavaText::fromJava(*env, method),
                                     JavaText::fromJava(*env, message)});
}

void JNICALL setCutout(JNIEnv*, jclass, jint left, jint top, jint right, jint bottom) {
    // The order changes here: Java gives left, top, right, bottom, while the inbox takes left,
    // right, top, bottom. A call with (0, 80, 0, 20) is stored as {0, 0, 80, 20}.
    AndroidHostBridge::inbox().setCutout({static_cast<float>(left), static_cast<float>(right),
                                          static_cast<float>(top), static_cast<float>(bottom)});
}

}  // namespace

AndroidHostBridge::AndroidHostBridge(JavaVM& vm, ActivityLookup currentActivity, Log log)
    : vm_(vm), currentActivity_(std::move(currentActivity)), log_(std::move(log)) {}

HostInbox& AndroidHostBridge::inbox() {
    // Never destroyed: a host thread may still report while the process exits.
    static HostInbox* const shared = new HostInbox;
    return *shared;
}

bool AndroidHostBridge::registerNatives(JNIEnv& env, jclass hostClass) {
    JNINativeMethod cutout{const_cast<char*>(kSetCutout), const_cast<char*>(kSetCutoutSignature),
                           reinterpret_cast<void*>(&setCutout)};
    // Registered on its own and allowed to fail, so a host class without this method still gets
    // its messages through. The pending exception has to go before the next JNI call.
    if (env.RegisterNatives(hostClass, &cutout, 1) != JNI_OK && env.ExceptionCheck()) env.ExceptionClear();
    JNINativeMethod method{const_cast<char*>(kSendMessage), const_cast<char*>(kSendMessageSignature),
                           reinterpret_cast<void*>(&sendMessage)};
    if (env.RegisterNatives(hostClass, &method, 1) == JNI_OK) return true;
    if (env.ExceptionCheck()) env.ExceptionClear();
    return false;
}

// An int and a string give "(ILjava/lang/String;)V", no arguments "()V". The return type is fixed,
// so a host method that returns a value is not found.
std::string AndroidHostBridge::signatureOf(const std::vector<engine::HostValue>& args) {
    std::string signature = "(";
    for (const engine::HostValue& value : args)
        signature += typeCodeOf(value);
    return signature + ")V";
}

void AndroidHostBridge::deliver(engine::HostMessageQueue& queue) {
    for (HostInbox::Message& message : inbox().take())
        queue.post(std::move(message));
}

void AndroidHostBridge::call(std::string_view method, const std::vector<engine::HostValue>& args) {
    // fail() throws, so each check below ends the call, and the lines after it may rely on what it
    // tested.
    if (!isMethodName(method)) fail(method, "not a method name");
    JNIEnv* env = envOfThisThread();
    if (!env) fail(method, "this thread is not known to the JVM");
    LocalFrame frame(*env);
    if (!frame.pushed()) fail(method, takeException(*env));
    jobject activity = currentActivity_ ? currentActivity_(*env) : nullptr;
    // Looked at before the null test, because a lookup that threw may also have returned null, and
    // the exception tells more.
    if (env->ExceptionCheck()) fail(method, takeException(*env));
    if (!activity) fail(method, "no host activity");

    const std::string name(method);
    const std::string signature = signatureOf(args);
    jmethodID id = env->GetMethodID(env->GetObjectClass(activity), name.c_str(), signature.c_str());
    if (!id) fail(method, takeException(*env));  // NoSuchMethodError
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        if (!box(*env, args[i], values[i])) fail(method, takeException(*env));
    env->CallVoidMethodA(activity, id, values.data());
    // A Java exception does not unwind C++ code; it stays pending until cleared, so it is turned
    // into a HostError here.
    if (env->ExceptionCheck()) fail(method, takeException(*env));
}

// Only asks for the thread's environment and does not attach the thread; one the JVM does not know
// gets null, which call() reports as a failure.
JNIEnv* AndroidHostBridge::envOfThisThread() const {
    void* env = nullptr;
    if (vm_.GetEnv(&env, kJniVersion) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

void AndroidHostBridge::fail(std::string_view method, const std::string& why) const {
    const std::string line = "host: " + std::string(method) + " failed: " + why;
    if (log_) log_(line);
    throw engine::HostError(line);
}

std::string AndroidHostBridge::takeException(JNIEnv& env) {
    jthrowable thrown = env.ExceptionOccurred();
    // Cleared before the text is fetched, since FindClass and the calls after it must not run with
    // an exception pending. `thrown` is a reference of its own and stays valid.
    env.ExceptionClear();
    if (!thrown) return "the JVM refused";
    jclass object = env.FindClass("java/lang/Object");
    jmethodID toString = object ? env.GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
    jobject text = toString ? env.CallObjectMethod(thrown, toString) : nullptr;
    // toString() can throw as well; that second exception is cleared too, so the caller gets the
    // environment back with nothing pending.
    if (env.ExceptionCheck() || !text) {
        env.ExceptionClear();
        return "an exception that could not be told";
    }
    return JavaText::fromJava(env, static_cast<jstring>(text));
}

}  // namespace platform
