#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace platform {

// Strings across JNI as UTF-16, never as JNI's "modified UTF-8": a byte that is not UTF-8 handed to
// NewStringUTF aborts a device's checked JNI. What does not decode becomes U+FFFD.
class JavaText {
public:
    JavaText() = delete;

    // A new local reference; none when the JVM is out of memory (an exception is then pending).
    static jstring toJava(JNIEnv& env, std::string_view utf8);
    // Empty for a null string.
    static std::string fromJava(JNIEnv& env, jstring text);

    static std::u16string utf16Of(std::string_view utf8);
    static std::string utf8Of(std::u16string_view utf16);
};

}  // namespace platform
