#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HostBridge.h"
#include "engine/HostMessageQueue.h"

namespace platform {

// A stand-in host activity for tests and scripted runs: it writes down every call and answers the way
// the real activity will, by queuing host messages.
class RecordingHostBridge final : public engine::HostBridge {
public:
    // Records the call as text, then throws engine::HostError when `method` was set to fail.
    void call(std::string_view method, const std::vector<engine::HostValue>& args) override;

    // Each call in order, written as method(args): ints and floats as numbers, bools as true/false,
    // strings in double quotes, e.g. showVideo(3) or login("abc", true).
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    void failMethod(std::string method) { failing_.insert(std::move(method)); }
    void stopFailing(std::string_view method);

    // What the host activity does to answer: a message for the object named `objectName`, handed to
    // its behaviours at the start of the next frame.
    static void deliver(engine::HostMessageQueue& queue, std::string objectName, std::string method,
                        std::string message);

    static std::string describe(std::string_view method, const std::vector<engine::HostValue>& args);

private:
    std::vector<std::string> calls_;
    std::set<std::string, std::less<>> failing_;
};

}  // namespace platform
