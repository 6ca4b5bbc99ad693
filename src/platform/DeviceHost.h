#pragma once

#include <memory>

#include "engine/HostBridge.h"

namespace engine {
class Application;
class HostMessageQueue;
}  // namespace engine

namespace platform {

// The host activity of the device the game runs on, where it has one: the app's Android activity.
class DeviceHost : public engine::HostBridge {
public:
    // The running app's activity; none on the desktop, and on a device whose activity cannot be
    // reached (then logged on `app`).
    static std::unique_ptr<DeviceHost> open(engine::Application& app);

    // The host's reports since the last call, into `queue`, in the order they came. Main thread, once
    // a frame before the scene's frame.
    virtual void deliver(engine::HostMessageQueue& queue) = 0;
};

}  // namespace platform
