#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace app {

namespace {
template <class T>
bool number(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

const char* AppOptions::usage() {
    return "usage: wuxia [--save-dir DIR] [--seed N] [--headless] [--frames N] [--screenshot FILE] "
           "[--script FILE] [--real-time] [--video-host] [--debug]";
}

bool AppOptions::parse(int argc, const char* const* argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--headless") {
            headless = true;
            continue;
        }
        if (flag == "--debug") {
            debug = true;
            continue;
        }
        if (flag == "--video-host") {
            videoHost = true;
            continue;
        }
        if (flag == "--real-time") {
            realTime = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            help = true;
            continue;
        }
        if (!takesValue(flag)) {
            error = "unknown flag " + std::string(flag);
            return false;
        }
        // A flag in place of the value means the value was left out.
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty() ||
            std::string_view(argv[i + 1]).starts_with("--")) {
            error = std::string(flag) + " needs a value";
            return false;
        }
        if (!takeValue(flag, argv[++i], error)) return false;
    }
    return true;
}

bool AppOptions::takesValue(std::string_view flag) {
    for (std::string_view known : {"--save-dir", "--script", "--screenshot", "--seed", "--frames"})
        if (flag == known) return true;
    return false;
}

bool AppOptions::takeValue(std::string_view flag, std::string_view value, std::string& error) {
    if (flag == "--save-dir") {
        saveDir = value;
    } else if (flag == "--script") {
        script = value;
    } else if (flag == "--screenshot") {
        screenshot = value;
    } else if (flag == "--seed") {
        uint32_t v = 0;
        if (!number(value, v)) {
            error = "--seed wants a non-negative number, not '" + std::string(value) + "'";
            return false;
        }
        seed = v;
    } else if (flag == "--frames") {
        long v = 0;
        if (!number(value, v) || v < 0) {
            error = "--frames wants a non-negative number, not '" + std::string(value) + "'";
            return false;
        }
        frames = v;
    }
    return true;
}

}  // namespace app
