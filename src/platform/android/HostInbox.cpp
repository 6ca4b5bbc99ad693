/*
 * One mutex guards both the message list and the cutout, so every method can be called from any
 * thread.
 */
#include "platform/android/HostInbox.h"

namespace platform {

void HostInbox::post(Message message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

std::vector<HostInbox::Message> HostInbox::take() {
    std::vector<Message> taken;
    std::lock_guard lock(mutex_);
    // Swapping with an empty list empties the inbox without copying a message, so posting threads
    // wait only briefly.
    taken.swap(messages_);
    return taken;
}

size_t HostInbox::size() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

void HostInbox::setCutout(const engine::EdgeInsets& pixels) {
    std::lock_guard lock(mutex_);
    cutout_ = pixels;
}

engine::EdgeInsets HostInbox::cutout() const {
    std::lock_guard lock(mutex_);
    return cutout_;
}

}  // namespace platform
