/*
 * Writes host calls down as text and can be told to fail chosen methods. A call is formatted by
 * describe(), appended to the list and only then checked against the failing set. Answers take a
 * separate path: deliver() posts straight to the queue it is given and touches no recorded state.
 */
#include "platform/RecordingHostBridge.h"

#include <charconv>
#include <type_traits>

namespace platform {

namespace {

// to_chars gives the shortest text that reads back as the same float, so 0.1f becomes 0.1. It
// writes no terminating zero, hence the explicit end.
std::string shortestFloat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string describeValue(const engine::HostValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, float>) {
                return shortestFloat(v);
            } else {
                // Quotes inside the string are not escaped.
                return '"' + v + '"';
            }
        },
        value);
}

}  // namespace

void RecordingHostBridge::call(std::string_view method, const std::vector<engine::HostValue>& args) {
    // Recording comes before the throw, so a failing call is listed too.
    calls_.push_back(describe(method, args));
    if (failing_.contains(method)) throw engine::HostError("host call failed: " + std::string(method));
}

void RecordingHostBridge::stopFailing(std::string_view method) {
    // The set's transparent comparison lets find() take the view without building a string. An
    // unknown name is ignored.
    auto it = failing_.find(method);
    if (it != failing_.end()) failing_.erase(it);
}

void RecordingHostBridge::deliver(engine::HostMessageQueue& queue, std::string objectName, std::string method,
                                  std::string message) {
    queue.post({std::move(objectName), std::move(method), std::move(message)});
}

std::string RecordingHostBridge::describe(std::string_view method,
                                          const std::vector<engine::HostValue>& args) {
    std::string text(method);
    text += '(';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        text += describeValue(args[i]);
    }
    text += ')';
    return text;
}

}  // namespace platform
