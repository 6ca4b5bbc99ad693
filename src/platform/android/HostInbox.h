#pragma once

#include <mutex>
#include <vector>

#include "engine/HostMessageQueue.h"
#include "engine/render/CanvasShape.h"

namespace platform {

// Where the host activity's reports wait for the game's main thread. The host posts from whatever
// thread it runs on (its UI thread, an ad SDK's); the main thread takes them all at the start of a
// frame. The one lock of the game.
class HostInbox {
public:
    using Message = engine::HostMessageQueue::Message;

    // Any thread.
    void post(Message message);
    // Everything posted so far, oldest first; the inbox is empty afterwards.
    std::vector<Message> take();
    size_t size() const;
    // What the display's cutouts take from the window's edges, pixels: the host's last word on it.
    void setCutout(const engine::EdgeInsets& pixels);
    engine::EdgeInsets cutout() const;

private:
    mutable std::mutex mutex_;
    std::vector<Message> messages_;
    engine::EdgeInsets cutout_;
};

}  // namespace platform
