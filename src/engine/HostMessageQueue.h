#pragma once

#include <string>
#include <vector>

namespace engine {

class Scene;

// Messages from the host activity, queued by the platform and handed to the named object's
// behaviours (onHostMessage) on the main thread at the start of the next frame.
class HostMessageQueue {
public:
    struct Message {
        std::string objectName;
        std::string method;
        std::string message;
    };

    void post(Message message) { pending_.push_back(std::move(message)); }
    size_t pendingCount() const { return pending_.size(); }
    // What waits for the next frame, oldest first.
    const std::vector<Message>& pending() const { return pending_; }
    // Drops what waits, undelivered.
    void discardPending() { pending_.clear(); }
    // A message for an object that no active object is named after is dropped.
    void deliver(Scene& scene);

private:
    std::vector<Message> pending_;
};

}  // namespace engine
